/*
 * Builds the tables of the small game and checks what they index, in which order, and how single
 * records describe themselves. Tests that need the tables call Start, after any change to settings
 * or assets, since that is when these are read. The damaged cases change one asset first and
 * expect Start to throw before the save is loaded. Seasons and remote values are driven by a fixed
 * clock and by a task that the test finishes itself.
 */
#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/render/Texture.h"
#include "game/data/CategoryItem.h"
#include "game/data/DioramaData.h"
#include "game/data/GameData.h"
#include "game/data/GameDataManager.h"
#include "game/player/PlayData.h"
#include "platform/config/RemoteConfig.h"
#include "tests/game/SmallGame.h"

namespace kestrapine {

namespace {

using testing::ElementsAre;
using testing::Field;
using testing::Pair;
using Tables = SmallGame;

// Keeps order and repeated keys, as the tests check both.
std::vector<std::string> KeysOf(const CategoryItem::Items& items) {
  std::vector<std::string> keys;
  for (const DioramaItemData* item : items) keys.push_back(item->GetKey());
  return keys;
}

TEST_F(Tables, OnlyListedDioramasAreInTheGame) {
  Start();
  EXPECT_THAT(DioramaData::Keys(),
              ElementsAre("0001_Farm", "0002_Park", "0003_Paid", "0004_Soon", "b0000_basic"));
  // Levels without dioramas get no entry, hence the step from 1 to 3. 0003_Paid belongs to no
  // level, though it is in the keys above and in the list below.
  EXPECT_THAT(GameData::DioramaLevels,
              ElementsAre(Pair(1, ElementsAre("0001_Farm", "0002_Park")), Pair(3, ElementsAre("0004_Soon"))));
  const auto cell = [](const char* id) { return Field(&DioramaListItemData::ID, id); };
  EXPECT_THAT(GameDataManager::GetDioramaList(),
              ElementsAre(cell("0002_Park"), cell("0001_Farm"), cell("0003_Paid"), cell("0004_Soon")));
  EXPECT_THAT(KeysOf(CategoryItem::GetItems(Category::Light)),
              ElementsAre("Light_0000_defaultDay", "Light_0001_Farm"));
  EXPECT_THAT(KeysOf(CategoryItem::GetItems(Category::Background)),
              ElementsAre("Back_0001_Farm", "Back_snow", "Back_default"));
  // The rocket of 0004_Soon is absent: that diorama is listed, but its items are indexed in a
  // debug build only.
  EXPECT_THAT(KeysOf(CategoryItem::GetItems(Category::Object)),
              ElementsAre("b0000_basic/plate", "b0000_basic/box001"));
  EXPECT_EQ(DioramaData::Get("0001_Farm").transforms.at(0).rotation, Quat(0, 0, 1, 0));

  // An unknown key gives null and one log entry, not an exception.
  EXPECT_FALSE(DioramaItemData::Get("0005_Closed/Gate"));
  EXPECT_EQ(Log::CountRecent("[DioramaItemData] No exist key(0005_Closed/Gate)"), 1);
}

TEST_F(Tables, ADebugBuildIndexesWhatIsComingSoon) {
  // Has to come before Start, which decides while indexing whether such items are taken in.
  Configure([](ApplicationSettings& settings) { settings.isDebug = true; });
  Start();
  EXPECT_THAT(KeysOf(CategoryItem::GetItems(Category::Object)), testing::Contains("0004_Soon/Rocket"));
}

TEST_F(Tables, ABorrowedItemKeepsTheKeyAndClassOfItsOwnDiorama) {
  Start();
  const DioramaItemData& borrowed = *DioramaItemData::Get("0002_Park/Cow");
  EXPECT_EQ(borrowed.GetKey(), "0001_Farm/Cow");
  EXPECT_EQ(borrowed.subcategory, SubCategory::Animal);
  // Looking up the borrowed item's own key leads to the record in 0001_Farm, so going from record
  // to key and back need not end at the same record.
  EXPECT_NE(DioramaItemData::Get(borrowed.GetKey()), &borrowed);
  // Both records are indexed, so the cow's key appears twice.
  EXPECT_THAT(KeysOf(CategoryItem::GetItems(Category::Life)),
              ElementsAre("0002_Park/Oak", "0001_Farm/Cow", "0001_Farm/Cow", "0001_Farm/Owl"));
}

TEST_F(Tables, TheStoreListsOwnedThenUnlockedThenLocked) {
  Start();
  // Owning one owl is what brings it to the front of the list.
  PlayData::AddInvenItem("0001_Farm/Owl", 1);
  EXPECT_THAT(KeysOf(CategoryItem::GetItems("0001_Farm")),
              ElementsAre("0001_Farm/Owl", "Light_0001_Farm", "Back_0001_Farm", "Back_snow", "0001_Farm/Cow",
                          "0001_Farm/Barn"));
  // A diorama that is not in the game gives an empty list.
  EXPECT_TRUE(CategoryItem::GetItems("0005_Closed").empty());
}

/// A baked asset of the small game, changed by a JSON merge patch or, with none, removed, and what the
/// message says of the file that it names.
struct Damage {
  // Relative to the assets folder.
  std::string file;
  std::string patch;
  // The end of the message, after the path. It is also the text searched for in the log.
  std::string fault;
  /// When that is not the changed file.
  std::string named = "";
};

// Lets the test framework print a case by its file and patch. It finds the function by argument
// type, so it must stay in the namespace of Damage.
void PrintTo(const Damage& damage, std::ostream* out) {
  *out << damage.file << " " << damage.patch;
}

// Each case gets its own fixture and folder, so damage done in one does not reach the next.
class DamagedTables : public SmallGame, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedTables, StopTheBuildBeforeTheSaveIsTouchedAndAreNamed) {
  const auto& [file, patch, fault, named] = GetParam();
  const std::filesystem::path assets = Application::Settings().assetsFolder;
  if (patch.empty()) {
    std::filesystem::remove(assets / file);
  } else {
    nlohmann::json json = nlohmann::json::parse(Files::Read(assets / file));
    // A merge patch replaces an array as a whole and leaves members that it does not mention. A
    // patch with one shop row thus drops the other shop rows but keeps the dioramas.
    json.merge_patch(nlohmann::json::parse(patch));
    WriteAsset(file, json.dump());
  }
  try {
    Start();
    // Reached only when Start did not throw. An exception of another type is not caught here and
    // fails the test too.
    ADD_FAILURE() << "The tables were built";
  } catch (const DamagedAsset& error) {
    // The path is that of the asset at fault: for 0006_Ghost the patch goes into GameData.json,
    // but the message names Data/0006_Ghost.json.
    EXPECT_EQ(error.what(),
              fmt::format("The asset {} {}", (assets / (named.empty() ? file : named)).string(), fault));
  }
  // The fault is logged once, and since the player's data comes after the tables, it has not been
  // loaded.
  EXPECT_EQ(Log::CountRecent(fault), 1);
  EXPECT_FALSE(GameDataManager::Initialized);
  EXPECT_FALSE(PlayData::IsLoaded());
}

// Positions in the messages count from 0. Where a patch lists a good row before a bad one, the
// message has to pick out position 1 and not just the table.
INSTANTIATE_TEST_SUITE_P(
    , DamagedTables,
    testing::Values(
        Damage{"GameData.json", R"({"rewardBoxList": [{"ID": "a"}, {"ID": "a"}]})",
               "is damaged: [RewardBoxData] Duplicate key(a)"},
        Damage{"GameData.json", R"({"dioramaInfoList": [{"ID": "b"}, {"ID": "c", "requiredLevel": "2"}]})",
               "is damaged: dioramaInfoList[1].requiredLevel: type must be number, but is string"},
        Damage{"GameData.json", R"({"achievements": [{"ID": "a", "type": "Lvl"}]})",
               R"(is damaged: achievements[0].type: Unknown name "Lvl")"},
        Damage{"GameData.json", R"({"dioramaInfoList": []})",
               "is damaged: it lists no diorama that can be read"},
        // A row's key is required, though its other fields are not.
        Damage{"GameData.json",
               R"({"dioramaInfoList": [{"ID": "b0000_basic", "isBasic": true}, {"isOpen": true}]})",
               "is damaged: dioramaInfoList[1].ID is missing"},
        Damage{"GameData.json", R"({"itemInfoList": [{"category": "Life"}]})",
               "is damaged: itemInfoList[0].name is missing"},
        Damage{"Data/0001_Farm.json", R"({"cameraSize": "big"})",
               "is damaged: cameraSize: type must be number, but is string"},
        Damage{"Data/0001_Farm.json", R"({"transforms": [{"position": [1, 2, 3]}]})",
               "is damaged: transforms[0].itemName is missing"},
        Damage{"Data/0004_Soon.json", "", "is missing"},
        Damage{
            "GameData.json",
            R"({"dioramaInfoList": [{"ID": "b0000_basic", "isBasic": true}, {"ID": "0006_Ghost", "isOpen": true}]})",
            "is missing", "Data/0006_Ghost.json"},
        // Rows that name a record that is not in the game.
        Damage{"GameData.json", R"({"shopItemList": [{"ID": "pouch"}, {"ID": "boxless"}]})",
               "is damaged: shopItemList[1].ID: there is no reward box boxless"},
        Damage{"GameData.json", R"({"ContestRewards": ["pouch", "crate"]})",
               "is damaged: ContestRewards[1]: there is no reward box crate"},
        Damage{"GameData.json", R"({"defaultMyDioramaItems": ["b0000_basic/plate", "0005_Closed/Gate"]})",
               "is damaged: defaultMyDioramaItems[1]: there is no item 0005_Closed/Gate"},
        Damage{"GameData.json", R"({"profileIconInfoList": [{"ID": "1", "requiredAchievement": "third"}]})",
               "is damaged: profileIconInfoList[0].requiredAchievement: there is no achievement third"},
        Damage{"Data/0002_Park.json",
               R"({"items": [{"itemName": "Oak"}, {"itemName": "Cow", "originalDioramaId": "0005_Closed"}]})",
               "is damaged: items[1].originalDioramaId: there is no diorama 0005_Closed in the game"}));

// Needs no tables, because the record is filled in by hand and only the clock matters.
TEST_F(Tables, ASeasonShowsAMonthAheadAndStays) {
  DioramaInfo info;
  info.seasonFrom = "2024-12-01";
  info.seasonTo = "2024-12-31 23:59:59";
  // The start less one month is 2024-11-01, the first visible day. Once the season is over the
  // diorama remains visible but is no longer on, as on 2025-01-01, one second after the end.
  const std::tuple<const char*, bool, bool> days[] = {{"2024-10-31", false, false},
                                                      {"2024-11-01", true, false},
                                                      {"2024-12-01", true, true},
                                                      {"2025-01-01", true, false}};
  for (const auto& [day, isVisible, isOn] : days) {
    SetClock(day);
    EXPECT_EQ(info.IsVisible(), isVisible) << day;
    EXPECT_EQ(info.IsTimeOnEvent(), isOn) << day;
  }
}

TEST_F(Tables, RecordsDescribeThemselves) {
  Start();
  const auto describe = [](AchievementType type, const char* requirements) {
    return AchievementData{.type = type, .requirements = requirements}.GetDesc();
  };
  EXPECT_EQ(describe(AchievementType::ContestWin, "10"), "Win 10 times");
  // Requirements that are not a number are counted by lines: three lines give 3. 2x is not taken
  // as 2, and being a single line it gives 1.
  EXPECT_EQ(describe(AchievementType::ContestWin, "a\nb\nc"), "Win 3 times");
  EXPECT_EQ(describe(AchievementType::ContestWin, "2x"), "Win 1 times");
  // The item key is turned into the name of the diorama that the item belongs to.
  EXPECT_EQ(describe(AchievementType::HaveItem, "0001_Farm/Cow"), "Own a piece of Farm");

  RewardBoxData box{.orb = 2, .bonusOrb = 1, .gem = 5};
  box.ID = "chest#2";
  // Orbs and bonus orbs are added, 2 + 1, and the gems do not appear in the text.
  EXPECT_EQ(box.RewardText(), "x 3");
  // The text is found under the part of the ID before the number sign, so boxes that differ only
  // after it share one description.
  EXPECT_EQ(box.BoxDescription(), "A chest");

  EXPECT_EQ(DioramaItemData::Get("0001_Farm/Owl")->GetRequiredWatchAds(), 3);
  EXPECT_EQ(DioramaItemData::Get("0001_Farm/Cow")->GetRequiredWatchAds(), 1);
  // The name is the second part between slashes. With nothing before the slash, the key comes back
  // whole.
  EXPECT_EQ(DioramaItemData::GetItemName("a/b/c"), "b");
  EXPECT_EQ(DioramaItemData::GetItemName("/b"), "/b");
}

TEST_F(Tables, AnUnknownProfileIconIsTheFirst) {
  // Written before the first use of GameData in this test, so that its two icons are the ones
  // read.
  WriteAsset("GameData.json", R"({"profileIcons": ["first", "second"]})");
  WriteAsset("first.png", Picture({1, 1}).ToPng());
  WriteAsset("second.png", Picture({2, 2}).ToPng());
  // With two icons, -1 and 2 are out of range and give the one that is 1 pixel wide, as 0 does.
  for (const int index : {-1, 0, 1, 2})
    EXPECT_EQ(GameData::GetProfileIcon(index)->Width(), index == 1 ? 2 : 1);
}

TEST_F(Tables, RemoteValuesReplaceTheDefaultsOnlyWhenTheyArriveAndMakeSense) {
  using platform::RemoteConfig;
  Start();
  int loads = 0;
  // Answers after the request has been made, as a network would. The source and this function hold
  // the same task, so finishing it here reaches the waiting request, and the frames let the
  // callback run.
  const auto fetch = [&](const Result<RemoteConfig::Values>& answer) {
    const Task<RemoteConfig::Values> task;
    RemoteConfig::source = [task] { return task; };
    GameData::Instance().LoadRemoteConfig({&owner, [&] { ++loads; }});
    task.Finish(answer);
    RunFrames();
  };

  fetch(Failure{"offline"});
  // A failed fetch does not call back, and the built-in values stay in use.
  EXPECT_EQ(loads, 0);
  EXPECT_FALSE(GameData::IsRemoteConfigFetched);
  EXPECT_EQ(GameData::ShowAdPerCount(), 2000);

  // The fetch counts as done although one value is unusable: 7x is not a number, so 2000 stays,
  // while TRUE in capitals is accepted.
  fetch(RemoteConfig::Values{{"show_ad_per_count", "7x"}, {"use_interstitial_ads_to_puzzle", "TRUE"}});
  EXPECT_EQ(loads, 1);
  EXPECT_TRUE(GameData::IsRemoteConfigFetched);
  EXPECT_EQ(GameData::ShowAdPerCount(), 2000);
  EXPECT_TRUE(GameData::UseInterstitialAdsToPuzzle());
  // Turning remote values off brings the default back even though a fetched value is there.
  GameData::Instance().useRemoteConfig = false;
  EXPECT_FALSE(GameData::UseInterstitialAdsToPuzzle());
}

}  // namespace

}  // namespace kestrapine
