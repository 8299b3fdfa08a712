#pragma once

#include "engine/core/Component.h"

namespace kestrapine {

class Label;
struct Place;

/// The player's gem balance.
class ResourceUI : public Component {
 public:
  Ref<Label> gemText;

  /// Adds a pill named "gemCounter".
  static ResourceUI& Build(Node& parent, const Place& place);

 protected:
  void OnFirstFrame() override;
};

}  // namespace kestrapine
