#include <random>
#include <thread>

#include <gmock/gmock.h>

#include "tests/play/steps/EditorSteps.h"
#include "tests/play/steps/PuzzleSteps.h"
#include "tests/support/FullDisk.h"
#include "tests/support/LongRun.h"
#include "tests/support/SmallDisk.h"

namespace kestrapine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int KilledBySignal = 128;
constexpr int KillsOfOnePlayer = 5;
/// With the kills, too few to finish the first diorama.
constexpr int PiecesInOneLife = 2;

/// A new player with hints to spend, whose save fills dozens of the store's pages.
PlayerOptions WithLongSave() {
  const Json slot = SavedSlot(std::vector(300, SavedItem(BasicBox)));
  const Json save = {{"version", 1}, {"hints", 100}, {"myDioramas", Json::array({slot})}};
  return {.prefs = {{"savedata", save.dump()}}, .arguments = {"--diorama", FirstDiorama}};
}

/// What a save holds of the play. Every write moves one of the two on.
struct Stored {
  explicit Stored(Player& player)
      : hints(player.Save().at("hints")), progress(StoredProgress(player, FirstDiorama)) {}

  int hints;
  int progress;
};

/// Writes by taking a hint and by pausing, and keeps `finished` at the last write that is known to be over.
void PlayAndWrite(Player& player, Stored& finished) {
  WaitForPuzzle(player);
  for (int piece = 0; piece < PiecesInOneLife; ++piece) {
    player.Tap("hintButton");
    finished = Stored(player);
    player.Wait(1);
    PlacePiece(player, Targets(player).front());
    player.Do("pause");
    finished = Stored(player);
    player.Do("resume");
    player.Wait(0.6);
  }
}

/// The system kills the process in the middle of the write that would make its store that much longer.
void KillWhileWriting(const Player& player, std::uintmax_t bytesLeft) {
  const rlim_t size = file_size(player.DataFolder() / "prefs.sqlite-wal") + bytesLeft;
  const rlimit limit{size, size};
  const rlimit noCoreFile{0, 0};
  prlimit(player.ProcessId(), RLIMIT_CORE, &noCoreFile, nullptr);
  prlimit(player.ProcessId(), RLIMIT_FSIZE, &limit, nullptr);
}

std::jthread KillAfter(const Player& player, Clock::duration delay) {
  return std::jthread([process = player.ProcessId(), delay] {
    std::this_thread::sleep_for(delay);
    kill(process, SIGKILL);
  });
}

/// The parameter is the seed.
using Killed = testing::TestWithParam<int>;

TEST_P(Killed, TheSaveLoadsAndHoldsEveryFinishedWrite) {
  std::mt19937 random(GetParam());
  Player player(WithLongSave());
  const std::size_t saveSize = player.Save().dump().size();
  Stored finished(player);
  Clock::duration lifetime{};

  // The first kill comes between two frames, and the others by turns within a write and at any moment.
  for (int kills = 0; kills < KillsOfOnePlayer; ++kills) {
    const Clock::time_point start = Clock::now();
    const bool isWithinWrite = kills % 2 == 1;
    int exitCode = 0;
    try {
      std::jthread killer;
      if (isWithinWrite)
        KillWhileWriting(player, random() % (2 * saveSize));
      else if (kills > 0)
        killer = KillAfter(player, lifetime / 1000 * (random() % 1000));
      PlayAndWrite(player, finished);
      lifetime = Clock::now() - start;
    } catch (const GameEnded& end) {
      exitCode = end.exitCode;
    }
    if (isWithinWrite) {
      ASSERT_EQ(exitCode, KilledBySignal + SIGXFSZ);
    }
    ASSERT_THAT(exitCode, testing::AnyOf(0, KilledBySignal + SIGXFSZ, KilledBySignal + SIGKILL));

    player.KillAndStartAgain();
    const Stored found(player);
    ASSERT_THAT(found.hints, testing::AnyOf(finished.hints, finished.hints - 1));
    ASSERT_GE(found.progress, finished.progress);
    ASSERT_EQ(player.Save()["myDioramas"][0]["items"].size(), 300);
    finished = found;
  }
  EXPECT_LT(finished.hints, 100);
  EXPECT_GT(finished.progress, 0);
}

INSTANTIATE_TEST_SUITE_P(, Killed, testing::Range(0, IsLongRun() ? 200 / KillsOfOnePlayer : 1));

/// In a puzzle, places a piece, is told at the write that follows, takes a hint and is not told again, and
/// leaves it; the store still holds `stored`.
void PlayWithNoRoom(Player& player, const Json& stored) {
  PlacePiece(player, Targets(player).front());
  EXPECT_EQ(player.Text("AlertPopup/card/titleText"), "Couldn't save");
  player.Tap("AlertPopup/card/buttons/closeButton");
  player.WaitUntilGone("AlertPopup");
  player.Tap("hintButton");
  player.Wait(1);
  EXPECT_FALSE(player.Sees("AlertPopup"));

  LeavePuzzle(player);
  WaitForMain(player);
  player.Do("pause");
  player.Do("resume");
  player.Wait(1);
  EXPECT_FALSE(player.Sees("AlertPopup"));
  EXPECT_EQ(player.Save(), stored);
}

TEST(FullDiskInPlay, IsToldOnceAndTheProgressIsWrittenWhenThereIsRoom) {
  FullDisk::FailWrites();
  Player player = PlayerInPuzzle(FirstDiorama);
  const Json earlier = player.Save();
  {
    const FullDisk fullDisk(player.ProcessId());
    PlayWithNoRoom(player, earlier);
  }
  player.QuitAndStartAgain();
  EXPECT_GT(StoredProgress(player, FirstDiorama), 0);
}

TEST(FullDiskAtStart, PlaysOnTheStoredSaveIsToldOnceAndStoresAllWhenThereIsRoom) {
  SmallDisk disk(512);
  if (!disk.Problem().empty()) GTEST_SKIP() << "No disk of its own: " << disk.Problem();
  const PlayerOptions onTheDisk{.arguments = {"--data-dir", disk / "data"}};
  const Json stored = {{"version", 1}, {"tutorialProgress", 1}, {"gems", 77}, {"hints", 5}};
  {
    PlayerOptions first = onTheDisk;
    first.prefs = {{"savedata", stored.dump()}};
    Player player(first);
    WaitForMain(player);
  }
  // Too little for the index of the settings' write-ahead log.
  disk.Fill(16 * 1024);

  Player player = PlayerInPuzzle(FirstDiorama, onTheDisk);
  const Json earlier = player.Save();
  EXPECT_EQ(earlier.at("gems"), 77);
  PlayWithNoRoom(player, earlier);

  disk.Empty();
  player.Do("pause");
  player.Do("resume");
  EXPECT_EQ(player.Save().at("hints"), 4);
  EXPECT_GT(StoredProgress(player, FirstDiorama), 0);
  for (const std::string& error : player.TakeErrors())
    EXPECT_THAT(error, testing::HasSubstr("disk")) << error;
  player.QuitAndStartAgain();
  EXPECT_GT(StoredProgress(player, FirstDiorama), 0);
  EXPECT_EQ(player.Save().at("gems"), 77);
}

}  // namespace
}  // namespace kestrapine
