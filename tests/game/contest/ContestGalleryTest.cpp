#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "game/app/GameScenes.h"
#include "game/contest/EntrySelection.h"
#include "game/data/GameData.h"
#include "game/data/GameDataManager.h"
#include "game/online/DBManager.h"
#include "game/player/PlayData.h"
#include "game/screens/GameManager.h"
#include "game/ui/SceneSwitch.h"
#include "platform/network/Network.h"
#include "tests/support/EngineFixture.h"

namespace kestrapine {
namespace {

/// The main scene, on the back end that runs in this process, whose clock is the device's at each request.
class ContestGallery : public EngineFixture {
 protected:
  ContestGallery() : EngineFixture(WithBakedAssets()) {
    engine.SetDrawing(false);
    GameDataManager::Instance()->Initialize();
    PlayData::Load();
    PlayData::SetState(GameData::Instance().FirstTutorialPuzzle, 100, "");
    PlayData::SetTutorial(TutorialProgress::SelectDiorama);
    GameScenes::Register();
    Scenes::Load(SceneSwitch::MainScene);
    Exchange();
  }

  void Exchange() {
    for (int frame = 0; frame < 30; ++frame) {
      platform::Network::AwaitRequests();
      Step();
    }
  }

  /// The player's own entry in the running contest, open in the gallery.
  void OpenOwnEntry() {
    DBManager& backEnd = *DBManager::Instance();
    backEnd.SignIn({&backEnd, [](bool, const Cause&) {}});
    Exchange();
    ContestEntryData entry{.contestNo = 1, .entryInfo = {.userID = DBManager::UserID(), .title = "Quay"}};
    entry.dioramaData.items.push_back({"b0000_basic/box001"});
    std::string key;
    backEnd.SubmitMyDiorama(entry, {&backEnd, [&key](const std::string& given) { key = given; }}, {});
    backEnd.GetContestInfo({}, {});
    Exchange();
    ASSERT_FALSE(key.empty());
    backEnd.GetContestEntry(1, key,
                            {&backEnd,
                             [key](const std::optional<ContestEntryData>& shown) {
                               const EntrySelection selection{.contestNumbers = {1}, .entryKeys = {key}};
                               GameManager::Instance()->ShowContestEntry(*shown, selection);
                             }},
                            {});
    Exchange();
  }

  static Button& LikeButton() { return *Ref(Ref(Scenes::FindNamed("likeButton"))->Get<Button>()); }
  /// The field is found only while it shows.
  static bool TakesComments() { return Scenes::FindNamed("inputField") != nullptr; }

  platform::Network network{""};
};

TEST_F(ContestGallery, AContestThatTheBackEndHasClosedStaysClosedWhateverTheClocksHereSay) {
  const auto start = Time::WallClock();
  OpenOwnEntry();
  ASSERT_TRUE(LikeButton().IsInteractable());
  ASSERT_TRUE(TakesComments());

  // The back end's clock is past the deadline when the heart arrives; the device's is still before it.
  Time::FixWallClock(start + std::chrono::days(8));
  Tap(UiRect::Of(LikeButton()).ScreenRect().Center());
  Time::FixWallClock(start);
  Exchange();
  EXPECT_FALSE(LikeButton().IsInteractable());
  EXPECT_FALSE(TakesComments());
  EXPECT_TRUE(DBManager::Instance()->IsKnownClosed(1));
}

}  // namespace
}  // namespace kestrapine
