/*
 * Checks when PlayData writes the stored save, and that the player's text outlives a failed read
 * or write. The text is kept in Prefs under savedata: starting the game reads it, and SaveData,
 * AutoSave, pausing and quitting can write it. Nothing may be stored before the old text has been
 * read, and unreadable text must be copied to a file before it is replaced. Failures are fetched
 * with TakeProblem, which hands each one out once.
 */
#include "engine/core/Files.h"
#include "engine/core/Screen.h"
#include "engine/device/Prefs.h"
#include "game/audio/SoundManager.h"
#include "game/player/PlayData.h"
#include "tests/game/SmallGame.h"
#include "tests/support/FullDisk.h"

namespace kestrapine {

namespace {

using testing::HasSubstr;

class Saving : public SmallGame {
 protected:
  // The text has to be in place first, because Start loads it.
  void StartFrom(const std::string& text) {
    Prefs::SetString("savedata", text);
    Start();
  }
  static std::string Stored() { return Prefs::GetString("savedata"); }
  std::string KeptAside(int number) {
    return Files::Read(folder / fmt::format("damaged-save-2024-03-14-{}.txt", number));
  }
};

const std::string FreshSave =
    R"({"version":1,"createDate":"03/14/2024 09:26:53","saveDate":"03/14/2024 09:26:53",)"
    R"("lastAttendDate":"01/01/0001 00:00:00","playingTime":0.0,"uid":null,"userName":null,"userIcon":0,)"
    R"("level":1,"coins":0,"gems":0,"hints":1,"tutorialProgress":0,"tutorialFlags":0,"invenItems":{},"items":{},)"
    R"("shopItems":{},"puzzleState":{},"achievementProgress":{},"completedAchievements":[],"statistics":{},)"
    R"("myDioramas":[],"currentDioramaIndex":0,"rewardContest":0,"submittedContest":0,"rewardedReviews":[],)"
    R"("bgmOn":true,"sfxOn":true,"graphicSetting":1,"useNotification":true,"useVibration":true,"reviewed":false})";

TEST_F(Saving, AFirstStartStoresTheFreshSave) {
  Start();
  EXPECT_EQ(Stored(), FreshSave);
  EXPECT_FALSE(PlayData::IsDirty);

  // Blank text counts as no save at all, so no problem is reported and no copy is expected.
  Prefs::SetString("savedata", " \n");
  PlayData::Load();
  EXPECT_EQ(Stored(), FreshSave);
  EXPECT_FALSE(PlayData::TakeProblem());
}

TEST_F(Saving, OnlyVersionZeroLosesItsGemsAndIsWrittenBack) {
  StartFrom(R"({"version":0,"gems":500,"level":3,"gone":[1]})");
  EXPECT_THAT(Stored(),
              testing::AllOf(HasSubstr(R"({"version":1,)"), HasSubstr(R"("level":3,"coins":0,"gems":0,)")));

  // A save without a version counts as version 1, the default. Its gems stay, and loading leaves
  // the stored text as it was.
  Prefs::SetString("savedata", R"({"gems":500})");
  PlayData::Load();
  EXPECT_EQ(PlayData::Gems.Get(), 500);
  EXPECT_EQ(Stored(), R"({"gems":500})");
}

TEST_F(Saving, EachDamagedSaveIsKeptAsideAndToldOnce) {
  Start();
  // The brackets stand under an unknown key, whose value would just be skipped, yet 200,000 levels
  // must be refused without exhausting the stack.
  const std::string deep =
      R"({"later":)" + std::string(200'000, '[') + std::string(200'000, ']') + R"(,"level":2})";
  int number = 0;
  for (const std::string& damaged :
       {FreshSave.substr(0, 300), std::string(R"({"invenItems":[1]})"), deep, std::string("\0\xFF", 2)}) {
    Prefs::SetString("savedata", damaged);
    PlayData::Load();
    // Comparing inside EXPECT_TRUE keeps some 400,000 characters out of the message on failure.
    // The rising number shows that earlier copies are not overwritten.
    EXPECT_TRUE(KeptAside(++number) == damaged) << number;
    EXPECT_EQ(Stored(), FreshSave);
    EXPECT_EQ(PlayData::TakeProblem(), SaveProblem::Unreadable);
    EXPECT_FALSE(PlayData::TakeProblem());
  }
}

TEST_F(Saving, ADamagedSaveStaysUntilItsCopyCanBeWritten) {
  Files::Write(folder / "a file", "");
  // A data folder that is really a file makes the copy fail. Storing a fresh save at that point
  // would destroy the one text that is left.
  Configure([&](ApplicationSettings& settings) { settings.dataFolder = folder / "a file"; });
  StartFrom("{broken");
  EXPECT_FALSE(PlayData::SaveData());
  EXPECT_EQ(Stored(), "{broken");

  Configure([&](ApplicationSettings& settings) { settings.dataFolder = folder.Path(); });
  PlayData::AutoSave();
  EXPECT_EQ(KeptAside(1), "{broken");
  EXPECT_EQ(Stored(), FreshSave);
}

TEST_F(Saving, NothingIsWrittenBeforeTheStoredSaveHasBeenRead) {
  Prefs::SetString("savedata", R"({"level":4})");
  // Start has not run, so writing now would replace level 4 with values that were never loaded.
  EXPECT_FALSE(PlayData::SaveData());
  EXPECT_EQ(Stored(), R"({"level":4})");
}

TEST_F(Saving, AFullDiskKeepsTheEarlierSaveAndIsToldOnce) {
  Start();
  int told = 0;
  PlayData::problemArose.Connect(&owner,
                                 [&] { told += PlayData::TakeProblem() == SaveProblem::WriteFailed; });
  {
    // Writes fail until this object is destroyed at the end of the block. Both attempts below
    // fail, but the problem is told once.
    const FullDisk fullDisk;
    PlayData::Hints.Set(9);
    EXPECT_FALSE(PlayData::SaveData());
    PlayData::AutoSave();
  }
  EXPECT_EQ(Stored(), FreshSave);
  EXPECT_TRUE(PlayData::IsDirty);
  EXPECT_EQ(told, 1);

  PlayData::AutoSave();
  EXPECT_THAT(Stored(), HasSubstr(R"("hints":9,)"));
  // The successful save in between makes the next failure worth telling again.
  const FullDisk fullAgain;
  PlayData::SaveData();
  EXPECT_EQ(told, 2);
}

TEST_F(Saving, ChangesAreWrittenOnPauseAndQuit) {
  Start();
  // Selecting a slot does not count as a change that pausing has to write.
  PlayData::SetCurrentMyDioramaIndex(1);
  FrameLoop::SetPaused(true);
  EXPECT_EQ(Stored(), FreshSave);
  FrameLoop::SetPaused(false);

  PlayData::AddGem(3);
  FrameLoop::SetPaused(true);
  EXPECT_THAT(Stored(), HasSubstr(R"("gems":3,)"));
  PlayData::AddGem(4);
  // The game is still paused, so the last 4 gems are stored by quitting: 3 + 4 = 7.
  FrameLoop::Quit();
  EXPECT_THAT(Stored(), HasSubstr(R"("gems":7,)"));
}

TEST_F(Saving, TheSettingsTakeEffectAsSoonAsTheSaveIsLoaded) {
  StartFrom(R"({"bgmOn":false,"sfxOn":false,"graphicSetting":0})");
  EXPECT_FALSE(SoundManager::Instance()->MusicOn);
  EXPECT_FALSE(SoundManager::Instance()->SfxOn);
  EXPECT_LT(Screen::Width(), Screen::GetDisplay().size.x);
}

TEST_F(Saving, PlayingTimeAddsUpButNeverRunsBack) {
  StartFrom(R"({"playingTime":60000.4})");
  // The clock stood at 09:26:53, so 30 seconds are added to the 60000 whole milliseconds, and the
  // reset keeps the sum.
  SetClock("03/14/2024 09:27:23");
  PlayData::ResetSaveFile();
  EXPECT_THAT(Stored(), HasSubstr(R"("playingTime":90000.0,)"));
  // A clock set to before the session began must not yield a negative span.
  SetClock("01/01/2020");
  EXPECT_EQ(PlayData::TotalPlayingTime(), std::chrono::minutes(1));
}

TEST_F(Saving, StatisticsAreReadInAnyLetterCaseAndUnknownOnesAreKept) {
  StartFrom(R"({"statistics":{"contestwin":4,"Nothing":1,"Other":2}})");
  // Setting 0 reports no change but still leaves an entry of 0.
  EXPECT_FALSE(PlayData::SetStats(Statistics::ContestReplies, 0));
  // The increase starts from the 4 found under contestwin and is stored under the exact name,
  // beside the old entry.
  PlayData::IncreaseStats(Statistics::ContestWin, 1);
  EXPECT_THAT(PlayData::ToJson(),
              HasSubstr(R"({"contestwin":4,"Nothing":1,"Other":2,"ContestWin":5,"ContestReplies":0})"));
}

TEST_F(Saving, OnlyGoodBytesReplaceTheLiveSave) {
  StartFrom(R"({"gems":8,"statistics":{"ContestWin":5}})");
  std::vector<int> seen;
  PlayData::Gems.Subscribe(&owner, [&](int gems) { seen.push_back(gems); });
  const std::string before = PlayData::ToJson();

  // The gems are valid and come before the bad field, so the text must be read in full before the
  // live save is touched.
  EXPECT_FALSE(PlayData::LoadFromBytes(R"({"gems":1,"reviewed":"yes"})"));
  EXPECT_EQ(PlayData::ToJson(), before);

  EXPECT_TRUE(PlayData::LoadFromBytes(R"({"version":0,"gems":70,"statistics":{"ContestWin":2}})"));
  // Subscribing calls back at once with 8. The gems of a version 0 text survive on this path,
  // unlike at the start of the game.
  EXPECT_THAT(seen, testing::ElementsAre(8, 70));
  EXPECT_THAT(PlayData::ToJson(), HasSubstr(R"("statistics":{"ContestWin":2})"));
}

}  // namespace

}  // namespace kestrapine
