#pragma once

#include "engine/core/Component.h"

namespace kestrapine {

/// Tells the player, once, that the save could not be read or written. While the scene is changing it
/// keeps the news for the next one, where the alert can be read.
class SaveProblemReporter : public Component {
 protected:
  void OnFrame() override;
};

}  // namespace kestrapine
