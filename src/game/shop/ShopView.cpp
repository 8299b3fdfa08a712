/*
 * Builds the shop panel: three sections of shelves, the sold-out notice and the cover that lies
 * over them until the panel is shown. Packages and lucky boxes are wide banners and resources are
 * tiles in a grid, but both are the same `ShopItem`, made by `AddCell` and then given their own
 * texts. `Build` stores the lists in the panel, which fills them later.
 */
#include "game/shop/ShopView.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "game/shop/ShopItem.h"
#include "game/shop/ShopUIPanel.h"
#include "game/ui/MainPanel.h"
#include "game/ui/PriceButton.h"
#include "game/ui/Widgets.h"

namespace kestrapine {
namespace {

constexpr float Padding = 18;
constexpr float BannerHeight = 236;
constexpr float TileHeight = 440;
/// A phone's width of shelf. A wider screen centres it, so that banners keep their shape and tiles their
/// size.
constexpr float ShelfWidth = Canvas::Width - 2 * Theme::Margin;

/// A card with a picture on a pastel. Its price tag lies over the picture's foot.
ShopItem& AddCell(Node& list, const Place& place, const Place& picturePlace, Color pastel) {
  Node& card = Widgets::AddCard(list, "item", place);
  auto& cell = card.Add<ShopItem>();
  // The whole card is the button, so a tap beside the picture counts too.
  cell.button = Widgets::MakeButton(card);
  Node& picture = Widgets::AddPlate(card, "picture", picturePlace, pastel, Theme::PictureRadius).GetNode();
  cell.icon = Widgets::AddPicture(picture, "icon", Place::Fill(12));
  // Its caption starts empty. `ShopItem` writes the price or, for a cash row, hides the tag.
  Button& tag =
      Widgets::AddButton(picture, "priceButton", Place::Bottom(Theme::PillHeight, 16).InsetX(12), "");
  cell.priceButton = PriceButton::AddTo(tag);
  return cell;
}

void AddBanner(Node& list, Color pastel) {
  constexpr float PictureWidth = 280;
  // 200 high, which leaves the padding of 18 free above and below in a banner of 236.
  const Place picture = Place::At(Align::Left, {PictureWidth, BannerHeight - 2 * Padding}, {Padding, 0});
  ShopItem& cell = AddCell(list, Place::Height(BannerHeight), picture, pastel);
  cell.button->pressedScale = 0.98f;

  // The texts start at 330, which is 32 past the picture's right edge. On the right the arrow
  // takes 84 and its inset 32, so 136 keeps the texts 20 clear of it.
  const Insets margins{.left = PictureWidth + Padding + 32, .top = Padding, .right = 136, .bottom = Padding};
  Node& texts = Widgets::AddColumn(cell.GetNode(), "texts", Place::Fill(margins), 8, Align::Left);
  cell.titleText = Widgets::AddLabel(texts, "titleText", Place::Height(60), "",
                                     Theme::Heading.Aligned(Align::Left).OneLine());
  cell.descText = Widgets::AddLabel(texts, "descText", Place::Height(0).FitHeight(136), "",
                                    Theme::Small.Colored(Theme::Muted).Aligned(Align::Left));
  Image& disc = Widgets::AddPlate(cell.GetNode(), "arrow", Place::At(Align::Right, {84, 84}, {32, 0}),
                                  Theme::Coral, Corners::Round);
  Widgets::AddIcon(disc.GetNode(), "glyph", Place::Fill(12), "chevron_right", Theme::White);
}

void AddTile(Node& list) {
  // Down a tile of 440 the picture ends at 258, the title runs from 262 to 342 and the foot starts
  // at 346. A change to one of these heights has to be matched in the others.
  ShopItem& cell = AddCell(list, {}, Place::Top(240, Padding).InsetX(Padding), Theme::Lilac);
  Node& card = cell.GetNode();
  cell.titleText =
      Widgets::AddLabel(card, "titleText", Place::Top(80, 262).InsetX(Padding), "", Theme::Small);
  const Place foot = Place::Bottom(76, Padding).InsetX(Padding);
  Node& amount = Widgets::AddPlate(card, "amount", foot, Theme::Violet, Corners::Round).GetNode();
  // A tile has no room for a paragraph, so the row's description stands in the coloured foot and
  // must fit on one line.
  cell.descText =
      Widgets::AddLabel(amount, "descText", Place::Fill(), "", Theme::Body.Colored(Theme::White).OneLine());
}

Node& AddSection(Node& content, std::string name, const std::string& headingKey) {
  // The heading and the list have to be direct children of the section. The panel hides the parent
  // of a list without rows, and the heading must go with it.
  Node& section = Widgets::AddColumn(content, std::move(name), Place::Sized(ShelfWidth, 0).FitHeight(), 12);
  Widgets::AddText(section, "heading", Place::Height(72), headingKey,
                   Theme::Heading.Aligned(Align::Left).OneLine());
  return section;
}

ShopItemList& MakeList(Node& node) {
  auto& list = node.Add<ShopItemList>();
  list.ResetAnchoredPosition = false;
  return list;
}

ShopItemList& AddBanners(Node& section, Color pastel) {
  Node& list = Widgets::AddColumn(section, "list", Place::Height(0).FitHeight());
  // One cell is built here for the list; its rows arrive later through `ShowList`.
  AddBanner(list, pastel);
  return MakeList(list);
}

ShopItemList& AddTiles(Node& section) {
  Node& list = Widgets::AddGrid(section, "list", Place::Height(0), 3, TileHeight);
  AddTile(list);
  return MakeList(list);
}

Node& AddSoldOutLabel(Node& panel) {
  Node& column = Widgets::AddColumn(panel, "soldOutLabel", Place::Sized(Theme::DialogWidth, 420));
  Widgets::AddIcon(column, "icon", Place::Height(220), "storefront", Theme::Sand);
  Widgets::AddText(column, "text", Place::Height(140), "ui.shop.soldOut", Theme::Body.Colored(Theme::Muted));
  return column;
}

}  // namespace

ShopUIPanel& ShopView::Build(Node& parent) {
  Node& node = Widgets::AddArea(parent, "ShopUIPanel");
  // The panel's `OnCreated` connects to all three lists, so it must not run before they are set
  // below.
  auto& panel = node.Add<ShopUIPanel>();
  Node& content = *AddListBetweenBars(node, "shelves").content;
  panel.packageItemList = AddBanners(AddSection(content, "packages", "ui.shop.packages"), Theme::Peach);
  panel.luckyBoxItemList = AddBanners(AddSection(content, "luckyBoxes", "ui.shop.luckyBoxes"), Theme::Mint);
  panel.resourceItemList = AddTiles(AddSection(content, "resources", "ui.shop.gems"));
  // Its visibility is decided in `ShowContent`, after all three lists have been given their rows.
  panel.soldOutLabel = AddSoldOutLabel(node);
  // Added after the shelves and the notice, to lie over both. The panel's `OnShow` switches it off
  // once the content is in place.
  panel.shopLockUI = Widgets::AddBackdrop(node, "shopLockUI").GetNode();
  return panel;
}

}  // namespace kestrapine
