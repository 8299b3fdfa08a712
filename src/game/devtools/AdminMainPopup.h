#pragma once

#include "game/ui/Popup.h"

namespace kestrapine {

/// Buttons that change the player's state on the spot, and save it.
class AdminMainPopup : public Popup {
 public:
  static void Build(Node& node);
};

}  // namespace kestrapine
