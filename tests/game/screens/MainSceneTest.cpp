/*
 * Loads the real main scene from baked assets and checks what it does with the player's saved
 * state. The fixture registers the scenes once, and each test then sets its data before calling
 * Open, because the scene reads the tutorial progress as it loads.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/app/GameScenes.h"
#include "game/data/GameData.h"
#include "game/data/GameDataManager.h"
#include "game/player/PlayData.h"
#include "game/screens/MainUI.h"
#include "game/screens/UserLevelButton.h"
#include "game/shop/ShopUIPanel.h"
#include "game/ui/SceneSwitch.h"
#include "game/ui/TabButton.h"
#include "platform/network/Network.h"
#include "tests/support/EngineFixture.h"

namespace kestrapine {
namespace {

class MainScene : public EngineFixture {
 protected:
  MainScene() : EngineFixture(WithBakedAssets()) {
    engine.SetDrawing(false);
    GameDataManager::Instance()->Initialize();
    PlayData::Load();
    GameScenes::Register();
  }

  void Open(TutorialProgress progress) {
    PlayData::SetTutorial(progress);
    Scenes::Load(SceneSwitch::MainScene);
    Step(2);
  }

  platform::Network network{""};
};

TEST_F(MainScene, SendsAPlayerBackToAnUnfinishedFirstPuzzleWithoutAskingForAReview) {
  // The flag must still be set at the end, which shows that the detour to the puzzle did not use
  // it up.
  PlayData::ShowReviewPopup = true;
  Open(TutorialProgress::NotStarted);
  Wait(1);
  EXPECT_EQ(Scenes::Root().name, SceneSwitch::PuzzleScene);
  EXPECT_EQ(PlayData::SelectedDioramaID, GameData::Instance().FirstTutorialPuzzle);
  EXPECT_TRUE(PlayData::ShowReviewPopup);
}

TEST_F(MainScene, TheShopsLockFlagShowsTheLockButKeepsNobodyOut) {
  GameData::Instance().isShopMenuLocked = true;
  Open(TutorialProgress::SelectDiorama);
  MainUI& ui = *Scenes::Find<MainUI>();
  EXPECT_TRUE(ui.mainButtons[0]->lockIcon->IsActive());
  // The panel opens even though its button shows the lock.
  ui.ShowMainPanel(MainPanel::Shop);
  EXPECT_TRUE(Scenes::Find<ShopUIPanel>());
}

TEST_F(MainScene, TheBadgeFollowsLevelAndPictureButKeepsItsProgress) {
  PlayData::SetState(GameData::Instance().FirstTutorialPuzzle, 100, "");
  Open(TutorialProgress::SelectDiorama);
  const UserLevelButton& badge = *Scenes::Find<UserLevelButton>();
  PlayData::Level.Set(7);
  PlayData::SetUserIcon(3);
  EXPECT_EQ(badge.userLevelText->Text(), "Lv. 7");
  EXPECT_EQ(badge.userIcon->texture, GameData::GetProfileIcon(3));
  // One finished diorama fills one part of the bar, out of as many as entry 1 lists. Setting the
  // level to 7 changes the text but not this fraction.
  EXPECT_FLOAT_EQ(badge.progressBar->fillAmount, 1.0f / GameData::DioramaLevels[1].size());
}

}  // namespace

}  // namespace kestrapine
