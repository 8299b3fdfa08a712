/*
 * Sets up a miniature game in a folder of its own, with a few dioramas, items, prices and texts,
 * for tests to run against. The constructor points the application at the folder, opens the
 * preferences, fixes the time zone and clock and writes the assets, but does not load them. A test
 * can therefore change assets, settings or clock first and then call Start. The destructor takes
 * down the scenes and the preferences.
 */
#include "tests/game/SmallGame.h"

#include <ctime>

#include "engine/core/DateTime.h"
#include "engine/core/Files.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/device/Prefs.h"
#include "game/data/GameDataManager.h"
#include "game/player/SaveKeeper.h"

namespace kestrapine {

namespace {

// The dioramas differ in one respect or another: basic, open, priced, announced, closed. They are
// not in the order of their IDs, so sorting shows. The achievement "second" asks for level 2 and
// in turn unlocks profile icon 2.
constexpr const char* Settings = R"({
  "defaultMyDioramaItems": ["b0000_basic/plate", "b0000_basic/box001"],
  "categoryIcons": ["Icons/life"],
  "dioramaInfoList": [
    {"ID": "b0000_basic", "isBasic": true, "isOpen": true, "requiredLevel": 1},
    {"ID": "0002_Park", "isOpen": true, "requiredLevel": 1, "difficulty": "Normal"},
    {"ID": "0001_Farm", "isOpen": true, "requiredLevel": 1},
    {"ID": "0003_Paid", "isOpen": true, "requiredLevel": 2, "unlockPrice": 40},
    {"ID": "0004_Soon", "isComingSoon": true, "requiredLevel": 3},
    {"ID": "0005_Closed", "requiredLevel": 1},
    {"ID": "0000_sample", "isOpen": true, "requiredLevel": 1}],
  "itemInfoList": [
    {"name": "0002_Park/Oak", "category": "Life", "subcategory": "Tree"},
    {"name": "0001_Farm/Cow", "category": "Life", "subcategory": "Animal"},
    {"name": "0001_Farm/Barn", "category": "Building"},
    {"name": "0001_Farm/Owl", "category": "Life", "grade": "SpecialGem_S"}],
  "replaceItemDataList": [{"baseItem": "Back_0001_Farm", "replaceItem": "Back_snow"}],
  "gradeInfoList": [{"grade": "Common", "gem": 30}, {"grade": "SpecialGem_S", "ads": 3, "orb": 7}],
  "rewardBoxList": [{"ID": "pouch", "gem": 50}],
  "shopItemList": [
    {"ID": "pouch", "category": "resource", "currency": "cash", "limit": 1}],
  "achievements": [{"ID": "second", "type": "Level", "requirements": "2"}],
  "profileIconInfoList": [{"ID": "1"}, {"ID": "2", "requiredAchievement": "second"}]
})";

// Some texts lack a language on purpose of contrast: "left" has three, while the farm's name has
// only English.
constexpr const char* Texts = R"({"stringList": [
  {"stringKey": "ui.my_diorama.notitle", "English": "Untitled", "French": "Sans titre"},
  {"stringKey": "left", "English": "{0} left", "French": "Encore {0}", "ChineseTraditional": "剩{0}"},
  {"stringKey": "diorama.name.0001_Farm", "English": "Farm"},
  {"stringKey": "achievement.have_item.desc", "English": "Own a piece of {0}"},
  {"stringKey": "achievement.contest_win.desc", "English": "Win {0} times"},
  {"stringKey": "chest.boxDescription", "English": "A chest"}
]})";

// The park borrows the cow from the farm through originalDioramaId. Only the cow has a transform,
// and two records are empty, so the optional parts occur both present and absent.
constexpr std::pair<const char*, const char*> Dioramas[] = {
    {"b0000_basic", R"({"items": [{"itemName": "plate"}, {"itemName": "box001"}]})"},
    {"0001_Farm", R"({"light": "Light/Light_0001_Farm", "background": "Background/Back_0001_Farm",
       "items": [{"itemName": "Barn"}, {"itemName": "Cow"}, {"itemName": "Owl"}],
       "transforms": [{"itemName": "Cow", "position": [1, 2, 3], "rotation": [0, 1, 0, 0]}]})"},
    {"0002_Park",
     R"({"items": [{"itemName": "Oak"}, {"itemName": "Cow", "originalDioramaId": "0001_Farm"}]})"},
    {"0003_Paid", "{}"},
    {"0004_Soon", R"({"items": [{"itemName": "Rocket"}]})"},
    {"0005_Closed", R"({"items": [{"itemName": "Gate"}]})"},
    {"0000_sample", "{}"},
};

}  // namespace

SmallGame::SmallGame() {
  Application::Configure(
      {.identifier = "test.kestrapine", .assetsFolder = folder / "assets", .dataFolder = folder.Path()});
  Prefs::Open(folder / "prefs");
  // In this POSIX form the sign counts westwards, so EET-2 is two hours ahead of UTC, without
  // daylight saving time.
  setenv("TZ", "EET-2", 1);
  tzset();
  // Needs the zone set above: 09:26:53 local time is 07:26:53 UTC.
  SetClock("03/14/2024 09:26:53");

  WriteAsset("GameData.json", Settings);
  WriteAsset("LocaleData.json", Texts);
  WriteAsset("AdsSettings.json", R"({"rewardAdUnitIdAndroid": "unit", "attributionDevKey": "developerKey"})");
  for (const auto& [id, record] : Dioramas) WriteAsset(fmt::format("Data/{}.json", id), record);
  // These files are empty, so they can be found by name but hold no model. The park has neither a
  // light nor a background of its own.
  for (const char* id : {"0000_defaultDay", "0001_Farm", "0004_Soon", "0005_Closed"})
    WriteAsset(fmt::format("Light/Light_{}.glb", id), "");
  for (const char* id : {"default", "0001_Farm", "0005_Closed", "snow"})
    WriteAsset(fmt::format("Background/Back_{}.glb", id), "");
}

SmallGame::~SmallGame() {
  // The scenes go first, while the preferences are still open to whatever uses them on the way
  // out.
  Scenes::UnloadAll();
  Prefs::Close();
}

void SmallGame::Start() {
  // The loader is in place before Initialize runs.
  GameDataManager::loadSave = SaveKeeper::LoadSave;
  GameDataManager::Instance()->Initialize();
}

// Writes below the folder that the constructor named as the assets folder, so the path is relative
// to it.
void SmallGame::WriteAsset(const std::string& file, std::string_view bytes) {
  Files::Write(folder / "assets" / file, bytes);
}

void SmallGame::Configure(const std::function<void(ApplicationSettings&)>& change) {
  // Works on a copy of the current settings, so whatever the change leaves alone keeps its value.
  ApplicationSettings settings = Application::Settings();
  change(settings);
  Application::Configure(settings);
}

// Reads the text as local time, so the result depends on the zone in force at the call.
void SmallGame::SetClock(const std::string& localTime) {
  Time::FixWallClock(DateTime::Parse(localTime).value().LocalMoment());
}

}  // namespace kestrapine
