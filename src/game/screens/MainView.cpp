/*
 * Builds the main screen's frame from widgets and returns references to the parts that others fill
 * or connect. Tabs are matched by position: `ButtonLooks`, `MainUI::ButtonPanels` and
 * `mainButtons` share one index, so an entry moved in one list has to move in the others. `Build`
 * comes first, and `OpenOnClick` then gives its buttons their popups.
 */
#include "game/screens/MainView.h"

#include "engine/ui/StateAnimator.h"
#include "engine/ui/UiGroup.h"
#include "game/audio/PlayClickFx.h"
#include "game/screens/MainUI.h"
#include "game/screens/UserLevelButton.h"
#include "game/ui/PopupOpener.h"
#include "game/ui/ResourceUI.h"
#include "game/ui/TabButton.h"
#include "game/ui/Widgets.h"

namespace kestrapine {
namespace {

// `name` becomes the node's name, `glyph` picks the icon and `key` is the caption's text key.
struct ButtonLook {
  const char* name;
  const char* glyph;
  const char* key;
};

/// In the order of `MainUI::ButtonPanels`.
constexpr std::array<ButtonLook, MainUI::ButtonPanels.size()> ButtonLooks{
    {{"shopButton", "storefront", "ui.main.shop"},
     {"catalogueButton", "extension", "ui.main.catalogue"},
     {"contestButton", "emoji_events", "ui.main.contest"},
     {"myDioramasButton", "cottage", "ui.main.myDioramas"}}};

// Starts the node squashed to 0.4 by 0.8 and brings it to full size in 0.3 seconds; the `OutBack`
// ease overshoots a little before it settles.
Tween Swell(Node& node) {
  node.SetLocalScale({0.4f, 0.8f, 1});
  return Tween::Scale(node, Vec3(1), 0.3f).SetEase(Ease::OutBack);
}

Node& AddLock(Node& tab) {
  const Place place = Place::At(Align::Top, {44, 44}, {44, 14});
  Node& lock = Widgets::AddPlate(tab, "lockIcon", place, Theme::Sand, Corners::Round).GetNode();
  Widgets::AddIcon(lock, "icon", Place::Fill(8), "lock", Theme::Muted);
  // Starts hidden, so a tab looks open until something sets its lock.
  lock.SetActive(false);
  return lock;
}

TabButton& AddMainButton(Node& row, const ButtonLook& look) {
  Node& node = Widgets::AddArea(row, look.name, Place::Flexible());
  auto& tab = node.Add<TabButton>();
  // The pivot is the middle of the plate, so that `Swell` grows it evenly to all sides.
  const Place glow = Place::At(Align::Top, {148, 88}, {0, 22}).Pivoted(Vec2(0.5f));
  tab.selectOn =
      Widgets::AddPlate(node, "selectOn", glow, Theme::Coral.WithAlpha(0.14f), Corners::Round).GetNode();
  tab.selectOn->Add<StateAnimator>().AddState("swell", Swell);

  Icon& icon = Widgets::AddIcon(node, "icon", Place::At(Align::Top, {66, 66}, {0, 33}), look.glyph);
  Label& caption =
      Widgets::AddText(node, "caption", Place::Top(44, 116).InsetX(6), look.key, Theme::Caption.OneLine());
  tab.OnOffColorObjects = {icon.GetNode(), caption.GetNode()};
  tab.OnColor = Theme::Coral;
  tab.OffColor = Theme::Muted;
  tab.lockIcon = AddLock(node);
  tab.button = Widgets::MakeButton(node);
  // The node must already carry its click sound here, as this line only changes the clip and does
  // not add the component.
  node.Get<PlayClickFx>()->clickClip = SfxClip::Click_02;
  return tab;
}

void AddBottomBar(MainUI& ui) {
  ui.bottom = Widgets::AddSheet(ui.GetNode(), "bottom", MainBars.bottom, Theme::White);
  Widgets::MakeRow(*ui.bottom, Insets::Sides(12), 0);
  UiGroup::Of(*ui.bottom);
  for (std::size_t i = 0; i < ButtonLooks.size(); ++i) {
    ui.mainButtons[i] = AddMainButton(*ui.bottom, ButtonLooks[i]);
    // Lights the catalogue's tab from the start, to match the one panel that `MainUI::SetPanel`
    // leaves active.
    ui.mainButtons[i]->Select(MainUI::ButtonPanels[i] == MainPanel::Catalogue);
  }
}

}  // namespace

MainView MainView::Build(Node& safeArea) {
  Node& node = Widgets::AddArea(safeArea, "MainUI");
  auto& ui = node.Add<MainUI>();
  // Created ahead of both bars, because the panels lie under them.
  Node& panels = Widgets::AddArea(node, "panels");
  AddBottomBar(ui);

  Node& top = Widgets::AddArea(node, "top", Place::Top(MainBars.top));
  Widgets::MakeRow(top, {.left = Theme::Margin, .top = 12, .right = Theme::Margin}, 20);
  ui.top = top;
  // The level badge doubles as the profile button: the `Button` on its node is the one returned
  // below.
  Node& badge = UserLevelButton::Build(top, Place::Sized(390, Theme::TouchTarget)).GetNode();
  Widgets::AddSpacer(top);
  ResourceUI::Build(top, Place::Sized(220, Theme::TouchTarget));
  const Place round = Place::At(Align::Center, Theme::RoundButton);
  // A braced list is evaluated from left to right, so the gift button joins the row before the
  // settings button. Changing the order of these fields would also change the order in the bar.
  return {ui, panels, *badge.Get<Button>(), Widgets::AddIconButton(top, "giftButton", round, "redeem"),
          Widgets::AddIconButton(top, "settingsButton", round, "settings")};
}

void MainView::OpenOnClick(Button& button, Node::Builder popup, std::vector<SpriteAsset> pictures) {
  // The opener sits on the button's own node and takes over the builder and the pictures, so the
  // caller need not keep them.
  auto& opener = button.GetNode().Add<PopupOpener>(std::move(popup), std::move(pictures));
  button.onClick.Connect(&opener, &PopupOpener::Open);
}

}  // namespace kestrapine
