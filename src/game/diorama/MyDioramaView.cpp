/*
 * Builds the diorama editor's widgets: a sheet at the bottom, a bar at the top, and the view that
 * they leave between them. Build makes a hidden node with the component and its helpers, then
 * passes that node to BuildSheet and BuildTopBar, which store what they make in the component's
 * fields. The constants below are shared by these methods, so the view's insets follow the sizes
 * of the bar and the sheet.
 */
#include "engine/ui/TextInput.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "game/diorama/EditPanel.h"
#include "game/diorama/InventoryShopUI.h"
#include "game/diorama/MyDioramaSlotPopup.h"
#include "game/diorama/MyDioramaUI.h"
#include "game/diorama/ThumbnailCamera.h"
#include "game/diorama/ThumbnailPopup.h"
#include "game/diorama/WorkbenchItemList.h"
#include "game/text/LocaleText.h"
#include "game/ui/PopupOpener.h"
#include "game/ui/TabButton.h"
#include "game/ui/Widgets.h"
#include "server/Limits.h"

namespace kestrapine {
namespace {

// One gap above the round buttons and one below, as they are centred in the bar.
constexpr float TopBarHeight = Theme::RoundButton.y + 2 * Theme::Gap;
constexpr float CountWidth = 150;
/// The sheet is this share of the screen's height, and this much more.
constexpr float SheetShare = 0.3f;
constexpr float SheetBase = 170;
constexpr float TabsTop = 28;
constexpr float TabsGap = 16;

TabButton& AddTab(Node& row, const char* name, const char* key) {
  TabButton& tab = TabButton::BuildPill(Widgets::AddArea(row, name, Place::Flexible()));
  tab.nameText->GetNode().Add<LocaleText>(key);
  return tab;
}

}  // namespace

MyDioramaUI& MyDioramaUI::Build(Node& parent, MyDioramaLinks links) {
  Node& node = Widgets::AddArea(parent, "MyDioramaUI");
  node.SetActive(false);
  auto& ui = node.Add<MyDioramaUI>();
  ui.links = std::move(links);
  ui.canvasGroup = UiGroup::Of(node);
  ui.thumbnailCamera = node.Add<ThumbnailCamera>();
  ui.slotPopupOpener = node.Add<PopupOpener>(MyDioramaSlotPopup::Build);
  ui.thumbnailPopupOpener = node.Add<PopupOpener>(ThumbnailPopup::Build);

  ui.BuildSheet(node);
  ui.BuildTopBar(node);
  // On a canvas 1000 high the sheet takes 0.3 * 1000 + 170 = 470 from the bottom, and the view
  // begins there. BuildSheet does the same sum with anchors, so a change to one must be made to
  // the other.
  Node& view = Widgets::AddArea(
      node, "viewArea",
      Place::Share({0, SheetShare}, {1, 1}).Inset({.top = TopBarHeight, .bottom = SheetBase}));
  ui.viewArea = UiRect::Of(view);
  ui.setMainButton = Widgets::AddIconButton(
      view, "setMainButton", Place::At(Align::TopRight, Vec2(Theme::TouchTarget), {Theme::Margin + 12, 0}),
      "star_border");
  // Lies over the button's outlined star, so this one node decides which of the two is seen.
  ui.mainIcon =
      Widgets::AddIcon(ui.setMainButton->GetNode(), "mainIcon", Place::Fill(16), "star", Theme::Gold)
          .GetNode();
  ui.editor = EditPanel::Build(view);
  return ui;
}

void MyDioramaUI::BuildTopBar(Node& parent) {
  Node& bar = Widgets::AddRow(parent, "topBar", Place::Top(TopBarHeight).InsetX(Theme::Margin));
  const Place round = Place::At(Align::Center, Theme::RoundButton);
  backButton = Widgets::AddIconButton(bar, "backButton", round, "arrow_back");

  Place titlePlace = Place::Flexible();
  titlePlace.sizeDelta.y = Theme::TouchTarget;
  titleInput = Widgets::AddTextField(bar, "titleInput", titlePlace);
  // Taken from the server's constant, so the field and the server's limit cannot drift apart.
  titleInput->maxCharacters = server::limits::TitleLength;
  Node& field = titleInput->GetNode();
  field.Get<Image>()->shadow = Theme::FloatShadow;
  // Keeps a long title from running under the item count, which sits at the right end of the same
  // field.
  UiRect::Of(*titleInput->label->GetNode().Parent())
      .SetPlace(Place::Fill({.left = Theme::Margin, .right = CountWidth + Theme::Margin}));
  itemCountText = Widgets::AddLabel(field, "itemCountText", Place::Right(CountWidth, Theme::Gap + 4), "",
                                    Theme::Caption.Aligned(Align::Right).OneLine());

  thumbnailButton = Widgets::AddIconButton(bar, "thumbnailButton", round, "photo_camera");
  slotButton = Widgets::AddIconButton(bar, "slotButton", round, "grid_view");
}

void MyDioramaUI::BuildSheet(Node& parent) {
  Node& sheet = Widgets::AddSheet(parent, "sheet", SheetBase);
  UiRect::Of(sheet).SetAnchors({0, 0}, {1, SheetShare});
  Node& tabs = Widgets::AddRow(sheet, "tabs", Place::Top(Theme::PillHeight, TabsTop).InsetX(Theme::Margin));
  // The order must match Tab, whose values index both arrays: StoreTab is 0 and PlacedTab is 1.
  tabButtons = {AddTab(tabs, "storeTab", "ui.my_diorama.tab.items"),
                AddTab(tabs, "placedTab", "ui.my_diorama.tab.placed")};

  const Place below = Place::Fill({.top = TabsTop + Theme::PillHeight + TabsGap});
  tabContents = {Widgets::AddArea(sheet, "store", below), Widgets::AddArea(sheet, "placed", below)};
  // The shop and the list are built inside the tab contents, so those must be assigned first.
  inventoryShop = InventoryShopUI::Build(*tabContents[StoreTab]);
  placedItemList = WorkbenchItemList::Build(*tabContents[PlacedTab]);
}

}  // namespace kestrapine
