/*
 * Turns a pill tab into one that shows a picture, chosen by the index of its Data.
 * ReplaceNameByIcon must run before UpdateUI, which fills the icon it creates.
 */
#include "game/diorama/CategoryButton.h"

#include "game/data/GameData.h"
#include "game/ui/Widgets.h"

namespace kestrapine {
namespace {

constexpr float IconSide = 52;

}  // namespace

void CategoryButton::UpdateUI() {
  GetNode().name = Data.id;
  UpdateIcon();
}

void CategoryButton::UpdateIcon() {
  icon->texture = GameData::Instance().categoryIcons.at(Data.index).Load();
}

void CategoryButton::ReplaceNameByIcon() {
  nameText->GetNode().SetActive(false);
  icon = Widgets::AddPicture(GetNode(), "icon", Place::Sized(IconSide, IconSide));
  OnOffColorObjects = {icon->GetNode()};
}

}  // namespace kestrapine
