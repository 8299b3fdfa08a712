#pragma once

#include "game/devtools/AdminUI.h"

namespace kestrapine {

/// The main scene's one developer button, which opens `AdminMainPopup`.
class AdminMainUI : public AdminUI {
 public:
  static void Build(Node& parent);
};

}  // namespace kestrapine
