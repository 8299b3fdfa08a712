#pragma once

#include "engine/core/Component.h"

namespace kestrapine {

/// A scene of the engine alone, laid out for 540x960: a lit block with its shadow, seen from above, over
/// one of each control. It logs what happens to it.
class Showcase : public Component {
 public:
  static void Build(Node& root);

 protected:
  void OnPause(bool paused) override;
  void OnQuit() override;
};

}  // namespace kestrapine
