/*
 * Builds the catalogue panel on a test screen and checks its groups, cells and highlights through
 * the nodes that a player would see and tap. ShowList turns rows into groups by level, ToggleView
 * opens one of them, and Group and Cell reach into the result. Dioramas that the panel asks to
 * open are collected in a list and not loaded.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/catalogue/CatalogueView.h"
#include "game/catalogue/DioramaGroupList.h"
#include "game/catalogue/DioramaGroupView.h"
#include "game/catalogue/DioramaListItem.h"
#include "game/catalogue/DioramaListUIPanel.h"
#include "game/data/GameData.h"
#include "game/player/PlayData.h"
#include "game/text/Locale.h"
#include "game/ui/ConfirmPopup.h"
#include "tests/game/ui/SceneFixture.h"

namespace kestrapine {
namespace {

const std::string Desk = "0055_VacationHomeWork";
const std::string Camp = "0056_AutumnCamp";
const std::string Harbour = "0057_HarbourLight";

class Catalogue : public SceneFixture {
 protected:
  Catalogue() {
    // The callback fills in panel during this call, so the lines below can already use it.
    screen->AddChild("panels",
                     [this](Node& panels) { panel = CatalogueView::Build(UiRect::Of(panels).GetNode()); });
    panel->loadDiorama = {panel.Get(), [this](const std::string& id) { opened.push_back(id); }};
    view = panel->homeListUI;
  }

  // Positions count from 0 while ToggleView takes levels from 1, so level 2 is at position 1 here.
  // A position beyond the list throws.
  DioramaGroupItem& Group(int position) { return *view->list->GetList().at(position); }
  DioramaListItem& Cell(int group, int index) { return *Group(group).list->GetList().at(index); }

  Ref<DioramaListUIPanel> panel;
  Ref<DioramaGroupView> view;
  std::vector<std::string> opened;
};

TEST_F(Catalogue, AnEmptyOneAndAHighlightOfNothingShowNothing) {
  view->ShowList({});
  view->ToggleView(1);
  EXPECT_EQ(view->HighlightItem(1, 1, true), nullptr);

  view->ShowList({{Desk}});
  // One row gives one group with one cell, so index 1 lies past its end and there is no group 2.
  // Both give null.
  EXPECT_EQ(view->HighlightItem(1, 1, true), nullptr);
  EXPECT_EQ(view->HighlightItem(2, 0, true), nullptr);
  view->StopHighlightItem();
  EXPECT_FALSE(Group(0).IsOpen());
  EXPECT_EQ(Log::Count(Log::Level::Error), 0);
}

TEST_F(Catalogue, GroupsAscendAndALevelBeyondThemOpensTheLast) {
  view->ShowList({{Harbour}, {Camp}, {Desk}});
  // There are two groups for levels up to 2, so level 9 opens the second and leaves the first
  // closed.
  view->ToggleView(9);
  EXPECT_EQ(Cell(0, 0).Data.ID, Camp);
  EXPECT_EQ(Cell(1, 0).Data.ID, Harbour);
  EXPECT_FALSE(Group(0).IsOpen());
  EXPECT_TRUE(Group(1).IsOpen());

  Locale::SetLocale(Language::French);
  // The list is not shown again, so the new language has to reach the existing group and cell
  // through this event.
  Locale::SendLanguageChangeEvent();
  EXPECT_EQ(Group(1).nameText->Text(), "Niveau 2");
  EXPECT_EQ(Cell(1, 0).nameText->Text(), DioramaInfo::NameOf(Harbour));
}

TEST_F(Catalogue, AnOpenedGroupScrollsToTheTop) {
  std::vector<DioramaListItemData> rows(10, {Harbour});
  rows.push_back({Desk});
  view->ShowList(rows);
  view->ToggleView(2);
  Wait(0.6);
  // The distance between the two top edges on the screen, divided below by the group's scale so
  // that the expected 20 does not depend on the screen's size.
  const float gap = UiRect::Of(*view).ScreenRect().Max().y - UiRect::Of(Group(1)).ScreenRect().Max().y;
  EXPECT_NEAR(gap / Group(1).GetNode().Scale().y, 20, 0.5);
}

TEST_F(Catalogue, AnIconFillsWithColourAsItsDioramaIsAssembled) {
  view->ShowList({{Camp}});
  // No state has been set for this diorama yet, which shows as an empty text, unlike a state with
  // progress 0, which shows 0%.
  DioramaListItem& cell = Cell(0, 0);
  EXPECT_EQ(cell.icon->unpainted, 1);
  EXPECT_EQ(cell.progressText->Text(), "");
  // The unpainted part is what is left of the progress: 38 of 100 gives 0.62. At 100 the text
  // disappears again.
  for (const auto& [progress, unpainted, text] :
       {std::tuple(0, 1.0f, "0%"), {38, 0.62f, "38%"}, {100, 0.0f, ""}}) {
    PlayData::SetState(Camp, progress, "");
    cell.UpdateUI();
    EXPECT_FLOAT_EQ(cell.icon->unpainted, unpainted);
    EXPECT_EQ(cell.progressText->Text(), text);
  }
}

TEST_F(Catalogue, AComingSoonDioramaOpensOnlyInADebugBuildAndOnlyWhenConfirmed) {
  std::vector<DioramaInfo> rows = GameData::Instance().dioramaInfoList;
  // Clears the mark on the other rows too, so that Camp alone is coming soon whatever the table
  // held.
  for (DioramaInfo& row : rows) row.isComingSoon = row.ID == Camp;
  DioramaInfo::InitTable(rows);
  view->ShowList({{Camp}});
  view->ToggleView(1);
  Step();
  EXPECT_TRUE(Cell(0, 0).extraText->GetNode().IsActiveInHierarchy());

  ApplicationSettings settings = Application::Settings();
  // The release build goes first and must show no popup, so the one counted in the second round
  // can only come from the debug build.
  for (const bool isDebug : {false, true}) {
    settings.isDebug = isDebug;
    Application::Configure(settings);
    Tap(CenterOf(Cell(0, 0)));
    Settle();
    // An assertion, because the popup is dereferenced after the loop.
    ASSERT_EQ(PopupCount(), isDebug ? 1u : 0u);
    EXPECT_TRUE(opened.empty());
  }
  Tap(CenterOf(*Scenes::Find<ConfirmPopup>()->confirmButton));
  EXPECT_EQ(opened, std::vector{Camp});
}

}  // namespace

}  // namespace kestrapine
