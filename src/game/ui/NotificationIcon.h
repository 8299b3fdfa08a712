#pragma once

#include "engine/core/Component.h"

namespace kestrapine {

class Label;

/// A badge that shows a count, and hides at zero.
class NotificationIcon : public Component {
 public:
  Ref<Label> numberText;

  /// Adds a hidden badge on the top right corner of `parent`.
  static NotificationIcon& Build(Node& parent);

  void UpdateCount(int count);
};

}  // namespace kestrapine
