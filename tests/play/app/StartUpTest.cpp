/*
 * Starts the whole game under differing conditions and follows it from the loading screen to the
 * scene it reaches. One group of tests spoils a copy of the baked assets and expects a single
 * named message; the rest vary the saved data and the state of the network. Where a test restarts
 * the player, the second start shows what the first one left behind. TakeErrors collects the
 * errors logged so far, so its place among the steps decides which start or step a check speaks
 * of.
 */
#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "tests/play/harness/Player.h"
#include "tests/play/steps/MainSteps.h"
#include "tests/play/steps/PuzzleSteps.h"
#include "tests/support/BakedAssets.h"
#include "tests/support/ServerProcess.h"
#include "tests/support/TempFolder.h"

namespace kestrapine {
namespace {

using testing::HasSubstr;

/// A baked asset spoilt in one way, and what its message says of the file that it names.
struct SpoiltAsset {
  std::string name;
  // Relative to the assets folder; the test joins the two to find the path that the message must
  // name.
  std::string file;
  std::function<void(const std::filesystem::path&)> spoil;
  // Has to follow the path in the message after a single space, so it begins in mid-sentence.
  std::string fault;
  /// Where the player is sent; none for the tables.
  std::optional<std::string> diorama;
};

// GoogleTest finds this by its name and the argument's namespace, and prints a failing parameter
// through it instead of as raw bytes.
void PrintTo(const SpoiltAsset& spoilt, std::ostream* out) {
  *out << spoilt.name;
}

// Rewrites the file as valid JSON, so that what the game objects to is the changed value and not
// the syntax.
void ChangeSettings(const std::filesystem::path& file, const std::function<void(Json&)>& change) {
  Json settings = Json::parse(Files::Read(file));
  change(settings);
  Files::Write(file, settings.dump());
}

int Occurrences(const std::string& text, const std::string& part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// Half of the file stays as it was, so its beginning still reads well and the damage shows only
// further in.
void CutShort(const std::filesystem::path& file) {
  std::filesystem::resize_file(file, file_size(file) / 2);
}

// One for each way that a start ends: on tables that cannot be read the game stops, and the texts
// themselves are among them; a damaged diorama record is refused with the tables; a damaged model sends
// the player back to the main screen. The tables' faults one by one are the tables' own tests.
const SpoiltAsset SpoiltAssets[] = {
    {"TextsOfTheWrongKind", "LocaleData.json",
     [](const auto& file) { ChangeSettings(file, [](Json& json) { json["stringList"][5]["English"] = 5; }); },
     "is damaged: stringList[5].English: type must be string, but is number"},
    {"TheFirstPuzzlesRecordCutShort", "Data/" + FirstDiorama + ".json", CutShort, "is damaged: parse error"},
    {"TheFirstPuzzlesModelCutShort", "Prefabs/" + FirstDiorama + ".glb", CutShort,
     "is damaged: the file is truncated", FirstDiorama},
};

class StartWith : public testing::TestWithParam<SpoiltAsset> {};

TEST_P(StartWith, ASpoiltAssetIsToldOnceByNameAndLeadsNowhereAgain) {
  const SpoiltAsset& spoilt = GetParam();
  // The spoiling works on a private copy, since other tests read the same baked assets. It is
  // declared before the player and so outlives it.
  const TempFolder assets;
  std::filesystem::copy(BakedAssetsFolder(), assets.Path(), std::filesystem::copy_options::recursive);
  spoilt.spoil(assets / spoilt.file);
  Player player({.arguments = {"--assets", assets.Path()}});

  player.WaitFor("AlertPopup");
  const std::string told = player.Text("AlertPopup/card/body/messageText");
  EXPECT_THAT(told, HasSubstr((assets / spoilt.file).string() + " " + spoilt.fault));
  player.ExpectReadable();
  // The log must hold exactly one error, and it must contain the message from its last "The asset
  // " onwards; whatever the alert says before that is not expected in the log.
  EXPECT_THAT(player.TakeErrors(), testing::ElementsAre(HasSubstr(told.substr(told.rfind("The asset ")))));

  if (!spoilt.diorama) {
    // The game stays where it is, on no tables, until the player closes the message; then it quits.
    player.Wait(3);
    EXPECT_EQ(player.Look().scene, "Loading");
    // No scene may have been requested behind the message.
    EXPECT_THAT(player.Log(), testing::Not(HasSubstr("LoadAsync")));
    player.TapToQuitAndStartAgain("AlertPopup/card/buttons/closeButton");
    EXPECT_EQ(player.Text("AlertPopup/card/body/messageText"), told);
    // The first start's error was taken above, so this one belongs to the second start.
    EXPECT_EQ(player.TakeErrors().size(), 1);
    return;
  }
  player.Tap("AlertPopup/card/buttons/closeButton");
  WaitForMain(player);
  player.Wait(3);
  EXPECT_EQ(player.Look().scene, "Main");
  EXPECT_FALSE(player.Sees("AlertPopup"));
  // The log names each opening of the model. One occurrence after three seconds on the main screen
  // shows that the game did not try the damaged puzzle again by itself.
  const std::string opened = "path: Assets/01_Art/Prefabs/" + *spoilt.diorama;
  EXPECT_EQ(Occurrences(player.Log(), opened), 1) << "opened again";
  EXPECT_THAT(player.TakeErrors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, StartWith, testing::ValuesIn(SpoiltAssets),
                         [](const auto& info) { return info.param.name; });

TEST(StartUp, ANewPlayerGoesThroughTheLoadingScreenIntoThePuzzle) {
  Player player;
  player.WaitUntil("the load's end",
                   [&] { return std::ranges::count(player.Look().Texts(), "LOAD COMPLETE!") > 0; });
  EXPECT_NE(player.Look().Texts("iconText").at(0), "");
  player.ExpectReadable();
  player.WaitForScene("Puzzle");
  EXPECT_THAT(player.Log(), HasSubstr("LOADING... 97%"));
  EXPECT_THAT(Files::Read(player.DataFolder() / "events.jsonl"), HasSubstr("first_open"));
}

TEST(StartUp, AfterTheFirstPuzzleItLeadsToTheMainSceneWithoutWaitingWhenOffline) {
  Player player({.prefs = {{"savedata", R"({"version": 1, "tutorialProgress": 1})"}}});
  // With the network off the request fails at once, so two seconds are enough; a held request
  // would keep the loading screen for about five.
  player.Do("network off");
  player.Wait(2);
  EXPECT_EQ(player.Look().scene, "Main");
  EXPECT_THAT(player.TakeErrors(), testing::Contains(HasSubstr("remote configuration")));
}

TEST(StartUp, TheServersConfigurationArrivesOnceTheNetworkLetsItThrough) {
  const TestStore store;
  const ServerProcess server(store);
  ServerProcess::Operate(store, {"set", "config/show_ad_per_count", "7"});
  Player player({.arguments = {"--debug", "--server", server.Url()}});
  player.Do("network hold");
  // Three seconds stay below the limit after which the game goes on without an answer. Once
  // released, the value has to arrive within three frames.
  player.Wait(3);
  EXPECT_EQ(player.Look().scene, "Loading");
  player.Do("network on");
  player.Step(3);
  EXPECT_THAT(player.Log(), HasSubstr("[Config] show_ad_per_count: 7"));
  EXPECT_FALSE(exists(player.DataFolder() / "backend.db"));
}

TEST(StartUp, ABackEndThatNeverAnswersHoldsItForFiveSeconds) {
  Player player;
  player.Do("network hold");
  // The two waits enclose the limit: still loading at 4.5 seconds, in the puzzle by 6.5.
  player.Wait(4.5);
  EXPECT_EQ(player.Look().scene, "Loading");
  player.Wait(2);
  EXPECT_EQ(player.Look().scene, "Puzzle");
}

TEST(StartUp, AnUnreadableSaveIsReportedOnceWhereItCanBeRead) {
  // The JSON breaks off inside a key, so it cannot be parsed. The alert must wait for the puzzle
  // scene and not flash by on the loading screen.
  Player player({.prefs = {{"savedata", R"({"version": 1, "gem)"}}});
  player.WaitFor("AlertPopup");
  EXPECT_EQ(player.Look().scene, "Puzzle");
  player.ExpectReadable();
  player.Tap("AlertPopup/card/buttons/closeButton");
  player.WaitUntilGone("AlertPopup");
  player.TakeErrors();

  player.QuitAndStartAgain();
  player.WaitForScene("Puzzle");
  player.Wait(1);
  EXPECT_FALSE(player.Sees("AlertPopup"));
}

}  // namespace
}  // namespace kestrapine
