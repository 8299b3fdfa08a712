#pragma once

#include "game/devtools/AdminUI.h"

namespace kestrapine {

/// The puzzle scene's developer buttons: start again, finish the shown set, and finish it all.
class AdminPuzzleUI : public AdminUI {
 public:
  static void Build(Node& parent);
};

}  // namespace kestrapine
