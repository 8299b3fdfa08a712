/*
 * Builds the clickable card that item lists use as their cell, and fills it from an item's data.
 * Building returns handles to the card's parts, through which the picture and icons are set in one
 * call and the count in another, in either order. The card's own node is not stored but found
 * through the picture.
 */
#include "game/diorama/ItemCard.h"

#include "engine/ui/GridLayout.h"
#include "engine/ui/ScrollView.h"
#include "game/audio/PlayClickFx.h"
#include "game/base/Enums.h"
#include "game/data/DioramaItemData.h"
#include "game/data/GameData.h"
#include "game/models/ModelViewer.h"
#include "game/ui/Widgets.h"

namespace kestrapine {
namespace {

constexpr int Columns = 4;
constexpr float CardHeight = 228;
constexpr float PictureSide = 156;
constexpr float CardSpacing = 20;
/// A little more than a phone's four columns give, so that a tablet shows five.
constexpr float MaxCardWidth = 280;

}  // namespace

ScrollView& ItemCard::AddList(Node& parent, const char* name, const Place& place) {
  ScrollView& view = Widgets::AddGridList(parent, name, place, Columns, CardHeight,
                                          {Theme::Margin, 8, Theme::Margin, Theme::Gap}, CardSpacing);
  view.content->Get<GridLayout>()->maxCellWidth = MaxCardWidth;
  return view;
}

ItemCard ItemCard::Build(const ScrollView& list) {
  Node& node = Widgets::AddCard(*list.content, "item", Place());
  Widgets::MakeButton(node);
  node.Get<PlayClickFx>()->enlargeScale = 1.06f;

  ItemCard card;
  // White things would be lost on the card itself.
  Widgets::AddPlate(node, "stage", Place::Top(PictureSide + 10, 9).InsetX(9), Theme::Sky.WithAlpha(0.5f),
                    Theme::PictureRadius);
  // The plate is 166 high and starts at 9, the picture is 156 high and starts at 14, so 5 of the
  // plate shows above and below it.
  card.modelViewer = ModelViewer::Build(node, Place::At(Align::Top, Vec2(PictureSide), {0, 14}));
  card.categoryIcon =
      Widgets::AddPicture(node, "categoryIcon", Place::At(Align::TopLeft, Vec2(30), Vec2(16)));
  card.categoryIcon->color = Theme::Muted.WithAlpha(0.45f);
  card.sizeIcon = Widgets::AddPicture(node, "sizeIcon", Place::At(Align::TopRight, Vec2(44), Vec2(14)));
  card.sizeIcon->color = Theme::Ink;
  Node& footer = Widgets::AddRow(node, "footer", Place::Bottom(48, 8));
  card.countText = Widgets::AddLabel(footer, "countText", Place().FitWidth(), "", Theme::Small.OneLine());
  return card;
}

// Relies on the viewer being a direct child of the card. With a node put between them, `Show`
// would rename that node instead.
Node& ItemCard::GetNode() const {
  return *modelViewer->GetNode().Parent();
}

// Sets the size icon to null for anything but a plate, so that a card given a second item keeps no
// icon from the first. The count is left as it was.
void ItemCard::Show(const DioramaItemData& item) const {
  GetNode().name = item.itemName;
  modelViewer->LoadAsync(item);
  categoryIcon->texture = GameData::Instance().categoryIconTable.at(item.category).Load();
  // Every preview fills its card, so plates of different sizes look alike.
  sizeIcon->texture =
      item.Is(Category::Plate)
          ? GameData::Instance().subcategoryIcons.Get(std::string(Enums::Name(item.subcategory)))
          : nullptr;
}

// 3 gives "x3" in the full ink colour, and 0 gives a muted "x0".
void ItemCard::ShowCount(int count) const {
  countText->SetText(fmt::format("x{}", count));
  countText->color = count > 0 ? Theme::Ink : Theme::Muted;
}

}  // namespace kestrapine
