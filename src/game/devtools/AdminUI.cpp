/*
 * Keeps a list of tool buttons and switches them on or off together. Whenever the component is
 * enabled it hands itself to AdminManager, which calls back ShowAdmin with its flag.
 */
#include "game/devtools/AdminUI.h"

#include "game/devtools/AdminManager.h"
#include "game/ui/Widgets.h"

namespace kestrapine {
namespace {

constexpr float ToolSize = 80;
constexpr float EdgeGap = 8;

}  // namespace

void AdminUI::ShowAdmin(bool show) {
  for (const Ref<Node>& tool : visibleAdmins) tool->SetActive(show);
}

Node& AdminUI::AddColumn(Node& parent, std::string name) {
  return Widgets::AddColumn(parent, std::move(name), Place::Right(ToolSize, EdgeGap), Theme::Gap,
                            Align::Center);
}

Button& AdminUI::AddTool(std::string name, std::string glyph) {
  Button& tool = Widgets::AddIconButton(GetNode(), std::move(name), Place::Sized(ToolSize, ToolSize),
                                        std::move(glyph), Theme::White, Theme::Ink.WithAlpha(0.7f));
  // A tool starts hidden and stays so until ShowAdmin, which reaches only the nodes listed in
  // visibleAdmins.
  tool.GetNode().SetActive(false);
  visibleAdmins.emplace_back(tool.GetNode());
  return tool;
}

void AdminUI::OnEnabled() {
  AdminManager::Instance()->UpdateAdminUI(*this);
}

}  // namespace kestrapine
