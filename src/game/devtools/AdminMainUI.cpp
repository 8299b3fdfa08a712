/*
 * Builds a column whose node carries AdminMainUI, and wires the click of its single tool to open a
 * popup from AdminMainPopup::Build.
 */
#include "game/devtools/AdminMainUI.h"

#include "game/devtools/AdminMainPopup.h"
#include "game/screens/MainView.h"

namespace kestrapine {

void AdminMainUI::Build(Node& parent) {
  auto& tools = AddColumn(parent, "AdminMainUI").Add<AdminMainUI>();
  MainView::OpenOnClick(tools.AddTool("adminButton", "build"), AdminMainPopup::Build);
}

}  // namespace kestrapine
