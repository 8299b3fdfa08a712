/*
 * Builds the node tree of the catalogue and hands each part to the component that drives it later.
 * Build makes the panel and its scroll view, AddGroup puts one titled group into the scrolled
 * content, and AddCell puts one diorama card into that group's grid. Nothing here reads player
 * data: texts start empty, and the group and cell classes fill them in. Those classes use the
 * references set here without checking most of them, so a part that is dropped here must be
 * dropped there too.
 */
#include "game/catalogue/CatalogueView.h"

#include <algorithm>

#include "engine/ui/GridLayout.h"
#include "engine/ui/ScrollView.h"
#include "game/catalogue/DioramaGroupList.h"
#include "game/catalogue/DioramaGroupView.h"
#include "game/catalogue/DioramaListItem.h"
#include "game/catalogue/DioramaListUIPanel.h"
#include "game/text/LocaleText.h"
#include "game/ui/Guides.h"
#include "game/ui/HighlightImage.h"
#include "game/ui/MainPanel.h"
#include "game/ui/Widgets.h"

namespace kestrapine {
namespace {

constexpr float TitleHeight = 108;
constexpr float CellHeight = 540;
/// A little more than a phone's two columns give, so that a tablet shows three.
constexpr float MaxCellWidth = 500;
/// Leaves the cards room to tilt.
constexpr float CellGap = 36;
// The heights have to add up within CellHeight. The picture ends at 18 + 376 = 394, the name runs
// from 406 to 470, and the footer starts at 540 - 24 - 40 = 476, which leaves 6 between name and
// footer.
constexpr float CardPadding = 18;
constexpr float PictureHeight = 376;
constexpr float FooterHeight = 40;
constexpr Vec2 FooterMargin{28, 24};

// Adds a round 64 by 64 mark in a corner of the picture. The inset of 13 leaves a glyph of 64 - 26
// = 38. The plate's node is returned, not the glyph's, so switching it hides both.
Node& AddMark(Node& parent, std::string name, Align corner, std::string glyph, Color color) {
  const Place place = Place::At(corner, {64, 64}, {12, 12});
  Node& mark = Widgets::AddPlate(parent, std::move(name), place, color, Corners::Round).GetNode();
  Widgets::AddIcon(mark, "glyph", Place::Fill(13), std::move(glyph), Theme::White);
  return mark;
}

// The lock, ready and complete marks share the top right corner, and DioramaListItem::UpdateUI
// decides which of them is active. The event and side view marks have corners of their own because
// they can appear beside those.
void AddPicture(DioramaListItem& cell) {
  const Place place = Place::Top(PictureHeight, CardPadding).InsetX(CardPadding);
  cell.iconBackground = Widgets::AddPlate(cell.GetNode(), "picture", place, Theme::Sky, Theme::PictureRadius);
  Node& picture = cell.iconBackground->GetNode();
  cell.icon = Widgets::AddPicture(picture, "icon", Place::Fill(4));
  cell.lockIcon = AddMark(picture, "lockIcon", Align::TopRight, "lock", Theme::Ink.WithAlpha(0.55f));
  cell.readyIcon = AddMark(picture, "readyIcon", Align::TopRight, "play_arrow", Theme::Coral);
  cell.completeIcon = AddMark(picture, "completeIcon", Align::TopRight, "check", Theme::Teal);
  cell.eventIcon = AddMark(picture, "eventIcon", Align::TopLeft, "celebration", Theme::Coral);
  cell.sideViewIcon = AddMark(picture, "sideViewIcon", Align::BottomLeft, "panorama", Theme::Violet);
  // DioramaListItem::OnInit switches this label's parent, so the label must stay inside a badge
  // node of its own and not sit directly on the picture.
  cell.extraText = Widgets::AddBadge(picture, "comingSoon", Align::Center, Theme::Ink);
  cell.extraText->GetNode().Add<LocaleText>("ui.dioramaList.comingSoon");
}

void AddCaptions(DioramaListItem& cell) {
  Node& card = cell.GetNode();
  const Place name = Place::Top(64, CardPadding + PictureHeight + 12).InsetX(CardPadding);
  cell.nameText = Widgets::AddLabel(card, "nameText", name, "", Theme::Body.OneLine());
  cell.difficulty =
      Widgets::AddPicture(card, "difficulty", Place::At(Align::BottomLeft, Vec2(FooterHeight), FooterMargin));

  // Being 4 taller and 2 lower than the difficulty picture keeps both on one centre line: 24 + 20
  // and 22 + 22 are both 44 from the card's bottom. Progress and price both use this place.
  const Place corner = Place::At(Align::BottomRight, {200, FooterHeight + 4}, FooterMargin - Vec2(0, 2));
  const TextStyle style = Theme::Small.Aligned(Align::Right).OneLine();
  cell.progressText = Widgets::AddLabel(card, "progressText", corner, "", style);
  cell.unlockPriceText = Widgets::AddGemPrice(card, "unlockPriceText", corner, style);
}

void AddHighlighter(DioramaListItem& cell) {
  constexpr float Width = 10;
  Node& card = cell.GetNode();
  cell.highlighter = card.Add<HighlightImage>();
  // The negative inset makes the plate reach 5 beyond the card on each side, and the radius grows
  // by the same 5 so that its corners run parallel to the card's.
  cell.highlighter->image = Widgets::AddPlate(card, "highlight", Place::Fill(-Width / 2), Theme::Coral,
                                              Theme::CardRadius + Width / 2);
  cell.highlighter->image->outline = Width;
  // High and inward enough on the picture that the hand leaves the name and the card's edge in view.
  cell.highlighter->addtionalObject =
      Guides::AddPointer(card, {.spot = Place::At(Align::Center, {96, 96}, {40, 80})});
}

void AddCell(Node& grid) {
  Node& card = Widgets::AddCard(grid, "item", {});
  auto& cell = card.Add<DioramaListItem>();
  cell.button = Widgets::MakeButton(card);
  AddPicture(cell);
  AddCaptions(cell);
  AddHighlighter(cell);
}

void AddGroup(Node& content) {
  Node& node = Widgets::AddColumn(content, "group", Place::Top(0).FitHeight(), Theme::Gap + 4);
  auto& group = node.Add<DioramaGroupItem>();

  Node& title = Widgets::AddPlate(node, "titleButton", Place::Height(TitleHeight), Theme::Biscuit).GetNode();
  group.titleButton = Widgets::MakeButton(title);
  group.titleButton->pressedScale = 0.98f;
  group.nameText = Widgets::AddLabel(title, "nameText", Place::Fill().InsetX(Theme::Margin), "",
                                     Theme::Heading.Aligned(Align::Left).OneLine());
  const Place arrow = Place::At(Align::Right, {64, 64}, {Theme::Margin, 0});
  // The order matters: DioramaGroupItem::UpdateState shows index 0 while the group is closed and
  // index 1 while it is open.
  group.stateIcons = {Widgets::AddIcon(title, "closedIcon", arrow, "expand_more").GetNode(),
                      Widgets::AddIcon(title, "openIcon", arrow, "expand_less").GetNode()};

  Node& grid = Widgets::AddGrid(node, "list", Place::Height(0), 2, CellHeight, CellGap);
  // Two cells at this limit and the gap between them cover 500 + 36 + 500 = 1036, so a wider grid
  // has room for a further column.
  grid.Get<GridLayout>()->maxCellWidth = MaxCellWidth;
  group.list = grid.Add<DioramaListUI>();
  group.list->ResetAnchoredPosition = false;
  AddCell(grid);
}

}  // namespace

DioramaListUIPanel& CatalogueView::Build(Node& parent) {
  Node& node = Widgets::AddArea(parent, "DioramaListUIPanel");
  auto& panel = node.Add<DioramaListUIPanel>();
  ScrollView& view = AddListBetweenBars(node, "homeListUI");
  // DioramaGroupView::OnCreated dereferences its list, so the next line has to set it before that
  // hook runs.
  panel.homeListUI = view.GetNode().Add<DioramaGroupView>();
  panel.homeListUI->list = view.content->Add<DioramaGroupList>();
  panel.homeListUI->list->scrollRect = view;
  AddGroup(*view.content);
  return panel;
}

Color CatalogueView::BackgroundOf(const std::string& dioramaID) {
  const std::vector<std::string> ids = DioramaInfo::Keys();
  // An ID that is not in the table gets the row after the last one, which the remainder below
  // still turns into a valid colour. With eight pastels, for example, row 9 would take index 1.
  const std::size_t row = std::ranges::find(ids, dioramaID) - ids.begin();
  return Theme::Pastels[row % Theme::Pastels.size()];
}

}  // namespace kestrapine
