/*
 * Plays the game from a seed and fails at the first error in the log without a known cause,
 * negative count in the save or pile-up of nodes and textures. The seed settles the beginning,
 * host, build, screen size and language, and it also feeds the RandomPlayer that makes the inputs.
 * The checks throw, so that one handler can add the seed, the input's number and the latest
 * inputs. Between inputs the test changes the world from the server's side, with gifts, closed
 * contests and new rivals.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "engine/render/Picture.h"
#include "tests/play/faults/RandomPlayer.h"
#include "tests/play/steps/EditorSteps.h"
#include "tests/play/steps/PuzzleSteps.h"
#include "tests/play/steps/SettingsSteps.h"
#include "tests/support/ApiClient.h"
#include "tests/support/LongRun.h"

namespace kestrapine {
namespace {

// Also the length of a short run, whose last input, the 250th, thus still brings a way home and
// the checks made there. A long run of 2000 inputs makes eight.
constexpr int InputsBetweenWaysHome = 250;

Player Fresh(PlayerOptions options) {
  return Player(std::move(options));
}

Player BeforeTheCataloguesLesson(PlayerOptions options) {
  return PlayerInMain({.level = 1, .tutorial = 1}, std::move(options));
}

Player MidPuzzle(PlayerOptions options) {
  Player player = PlayerInMain({.gems = 20}, std::move(options));
  const std::string id = FreeDioramasOf(2).front();
  TapInCatalogue(player, id);
  WaitForPuzzle(player);
  PlacePiece(player, Targets(player).front());
  return player;
}

Player BeforeTheEditorsLesson(PlayerOptions options) {
  return PlayerInMain({.gems = 7, .tutorial = 2}, std::move(options));
}

std::string SomePng() {
  return Picture({8, 8}, Color::Hex(0x2FBFB0)).ToPng();
}

Json Slots() {
  const Json plate = SavedItem(MediumPlate);
  const Json box = SavedItem(BasicBox, {1, PlateTop, 2});
  Json slots = {SavedSlot({plate, box}), SavedSlot({plate, box, SavedItem(BasicBox, {-2, PlateTop, 0})})};
  slots[1]["index"] = 1;
  return {{"myDioramas", slots}, {"invenItems", {{BasicBox, 5}, {MediumPlate, 2}}}};
}

Player WithGemsAndSlots(PlayerOptions options) {
  // The player has to exist first, because the data folder lies in a temporary folder that its
  // constructor makes.
  Player player = PlayerInMain({.gems = 400, .save = Slots()}, std::move(options));
  // A contest takes only a slot that has been photographed.
  Files::Write(player.DataFolder() / "images/mydiorama0.png", SomePng());
  return player;
}

Player WithEverythingComplete(PlayerOptions options) {
  // Slots() has no puzzleState; the first assignment in the loop creates it.
  Json save = Slots();
  for (const std::string& id : PlayableDioramas())
    save["puzzleState"][id] = {{"progress", 100}, {"state", ""}};
  return PlayerInMain({.level = 5, .gems = 5000, .save = save}, std::move(options));
}

// The order is part of what a seed means: seed % 6 picks the entry, so seed 2 begins in a puzzle.
// An entry added or moved changes what known seeds replay, and the number of entries also enters
// MixOf and sets how many seeds a short run has.
constexpr std::array Beginnings{Fresh,
                                BeforeTheCataloguesLesson,
                                MidPuzzle,
                                BeforeTheEditorsLesson,
                                WithGemsAndSlots,
                                WithEverythingComplete};

/// The first six seeds have every beginning and every host in both builds; later ones mix them anew.
int MixOf(int seed) {
  // Seeds 0 and 6 share beginning 0, but become 0 and 7 here: the first host without --debug, then
  // the second host with it. The bare seed would tie each beginning to one host and one build,
  // since 6 is a multiple of both 3 and 2.
  return seed + seed / std::ssize(Beginnings);
}

// Settles both the --debug argument and which errors HasACause lets pass, so the two stay in
// agreement.
bool IsDebug(int seed) {
  return MixOf(seed) % 2 == 1;
}

PlayerOptions OptionsOf(int seed, const std::string& serverUrl) {
  constexpr std::array Hosts{"android", "ios", "editor"};
  constexpr std::array Sizes{"540x960", "540x1200", "768x1024", "360x640"};
  constexpr std::array Languages{"English", "Korean", "German", "Japanese", "Russian"};
  // Languages change with each seed and sizes with every fifth, so 20 seeds in a row pair each
  // size with each language. Seed 7 gives 540x1200 (7 / 5 = 1), German (7 % 5 = 2) and, as
  // MixOf(7) is 8, the host "editor" without --debug.
  PlayerOptions options{.arguments = {"--seed", std::to_string(seed), "--server", serverUrl, "--host",
                                      Hosts[MixOf(seed) % Hosts.size()], "--size",
                                      Sizes[seed / 5 % Sizes.size()], "--language",
                                      Languages[seed % Languages.size()]}};
  if (IsDebug(seed)) options.arguments.push_back("--debug");
  return options;
}

/// Gives the contest entries to look at and vote for.
void EnterRivals(int port, int contest) {
  for (int rival = 0; rival < 3; ++rival) {
    ApiClient client = ApiClient::NewPlayer(port);
    // The key names the picture's path, so the upload can only follow the entry.
    const std::string key = client.Submit(contest);
    client.Send("PUT", fmt::format("/files/images/contest/en/{}/{}.png", contest, key), SomePng());
  }
}

/// To a player who has signed in.
void SendGift(const SharedBackEnd& backEnd, const Json& save, int number) {
  // A uid that is absent, not a string or empty means there is nobody to address yet, and the gift
  // is skipped.
  if (!save.value("uid", Json()).is_string() || save["uid"] == "") return;
  backEnd.Set(fmt::format("gifts/{}/g{}", save["uid"].get<std::string>(), number),
              {{"type", "special"}, {"arg1", "luckyBox_common"}, {"arg2", "Thanks"}, {"received_at", ""}});
}

/// What the game rightly logs when the network is away, or after nonsense was typed.
bool HasACause(const std::string& error, bool isDebug) {
  constexpr std::array Causes{"the network is unreachable", "the request timed out",
                              "Async encountered an error", "No data saved to the cloud yet"};
  const auto says = [&](const char* text) { return error.find(text) != error.npos; };
  // The developers' tools can put a player on a level of which nothing is left to do.
  return std::ranges::any_of(Causes, says) || (isDebug && says("no diorama!"));
}

// TakeErrors hands out each line once, so what is excused here does not come up again in the
// player's destructor, which accepts no causes.
void RequireNoErrors(Player& player, bool isDebug) {
  for (const std::string& error : player.TakeErrors()) {
    if (!HasACause(error, isDebug)) throw std::runtime_error("The game logged " + error);
  }
}

/// Well above what the main scene holds once all its lists have been filled.
void RequireNoPileUp(const Json& stats) {
  if (stats["nodes"] > 4000 || stats["textures"] > 160) throw std::runtime_error("It holds " + stats.dump());
}

// One loop serves single numbers and collections: iterating a JSON number yields the number
// itself, an object its values, and the null that stands in for an absent name nothing.
void RequireNothingNegative(const Json& save) {
  for (const char* name : {"gems", "coins", "hints", "invenItems", "items", "shopItems", "statistics"}) {
    for (const Json& count : save.value(name, Json())) {
      if (count < 0) throw std::runtime_error(fmt::format("The save has {} {}", name, save[name].dump()));
    }
  }
}

/// The parameter is the seed.
using RandomPlay = testing::TestWithParam<int>;

TEST_P(RandomPlay, BreaksNothing) {
  const int seed = GetParam();
  // Declared before the player and so destroyed after it, which keeps the server there while the
  // game quits.
  const SharedBackEnd backEnd;
  const ServerProcess& server = backEnd.server;
  backEnd.Set("notice", {{"English", "Welcome"}});
  int contest = 1;
  EnterRivals(server.Port(), contest);
  Player player = Beginnings[seed % Beginnings.size()](OptionsOf(seed, server.Url()));
  RandomPlayer child(player, seed);

  // Lives outside the try block because the handler reports it.
  int input = 1;
  try {
    for (; input <= (IsLongRun() ? 2000 : InputsBetweenWaysHome); ++input) {
      child.Act();
      RequireNoErrors(player, IsDebug(seed));
      if (input % 10 == 0) RequireNothingNegative(player.Save());
      if (input % InputsBetweenWaysHome != 0) continue;
      // Nodes and textures are counted after the way home, since the limits are set for the main
      // scene and not for whatever screen the child was on.
      child.FindWayHome();
      RequireNoErrors(player, IsDebug(seed));
      RequireNoPileUp(player.Do("stats"));
      SendGift(backEnd, player.Save(), input);
      // True at inputs 750 and 1500 of a long run, and never in a short one.
      if (input % (3 * InputsBetweenWaysHome) != 0) continue;
      ServerProcess::Operate(backEnd.store, {"close-contest", "en"});
      EnterRivals(server.Port(), ++contest);
    }
  } catch (const std::exception& fault) {
    FAIL() << fmt::format("Seed {}, input {}: {}\nThe latest inputs:\n{}", seed, input, fault.what(),
                          child.LatestInputs());
  }
}

// A short run takes seeds 0 to 5, one for each beginning.
INSTANTIATE_TEST_SUITE_P(, RandomPlay, testing::Range<int>(0, IsLongRun() ? 100 : Beginnings.size()));

}  // namespace
}  // namespace kestrapine
