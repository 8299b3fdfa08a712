/*
 * Lays out a pill tab with a picture beside its name, and fills both from the diorama id in Data.
 */
#include "game/diorama/DioramaCategoryButton.h"

#include "engine/ui/UiRect.h"
#include "game/data/DioramaInfo.h"
#include "game/data/ResourcePath.h"
#include "game/ui/Widgets.h"

namespace kestrapine {
namespace {

constexpr float IconSide = 80;
constexpr float IconMargin = 14;

}  // namespace

void DioramaCategoryButton::Build(Node& node) {
  auto& tab = BuildPill<DioramaCategoryButton>(node);
  tab.icon = Widgets::AddPicture(node, "icon", Place::Left(IconSide, IconMargin));
  tab.nameText->style = {.size = 28, .lineHeight = 1.15f};
  // The icon spans 14 to 94 from the left edge, so the text starts at 98, leaving a gap of 4.
  UiRect::Of(*tab.nameText).SetPlace(Place::Fill({IconSide + IconMargin + 4, 4, 20, 4}));
}

void DioramaCategoryButton::UpdateName() {
  const DioramaInfo* info = DioramaInfo::Find(Data.id);
  // An id that DioramaInfo does not know gives an empty name.
  nameText->SetText(info ? info->Name() : "");
}

void DioramaCategoryButton::OnInit() {
  TabButton::OnInit();
  GetNode().name = Data.id;
  icon->LoadTexture(ResourcePath::GetDioramaIconPath(Data.id));
}

}  // namespace kestrapine
