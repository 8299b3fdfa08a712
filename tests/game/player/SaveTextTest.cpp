/*
 * Pins down the text of a save and of a diorama layout to the byte, and which damage their readers
 * refuse. SaveData reads text into fields and ToJson writes them back, while a layout goes through
 * Load and ToDictionary with shorter keys and another number format. Fixed samples settle the
 * format, and fuzzed variants of them check that whatever is accepted can be written and read
 * again. Each fuzz test ends with a count of accepted or refused rounds, so that it cannot pass by
 * skipping its checks.
 */
#include <limits>

#include <nlohmann/json.hpp>

#include "game/player/Cipher.h"
#include "game/player/PlayData.h"
#include "tests/game/SmallGame.h"
#include "tests/support/Fuzzer.h"

namespace kestrapine {

namespace {

using testing::HasSubstr;
using Json = nlohmann::ordered_json;
using SaveText = SmallGame;
using LayoutDictionary = SmallGame;

/// Every field differs from its default.
const std::string PlayedSave =
    R"({"version":1,"createDate":"01/02/2023 03:04:05","saveDate":"12/31/2023 23:59:58",)"
    R"("lastAttendDate":"12/31/2023 00:00:00","playingTime":60000.5178,"uid":"u1","userName":"\u00DCber",)"
    R"("userIcon":2,"level":3,"coins":4,"gems":-5,"hints":6,"tutorialProgress":20,"tutorialFlags":7,)"
    R"("invenItems":{"z/b":2,"a/a":0},"items":{"ads_z/b":1},"shopItems":{"pouch":1},"puzzleState":{)"
    R"("0002_Park":{"IsComplete":true,"progress":100,"state":""},)"
    R"("0001_Farm":{"IsComplete":false,"progress":0,"state":null}},"achievementProgress":{"a":1},)"
    R"("completedAchievements":["a","b"],"statistics":{"ContestGiveLikes":3},"myDioramas":[)"
    R"({"Title":"Untitled","index":0,"title":null,"items":[],"light":"","background":null,"cameraSize":0.0,)"
    R"("cameraPosition":{"x":0.0,"y":0.0,"z":0.0},"cameraRotation":{"w":1.0,"x":0.0,"y":0.0,"z":0.0}},)"
    R"({"Title":"Home","index":1,"title":"Home","items":[{"DefaultRotation":{"x":-90.0,"y":0.0,"z":0.0},)"
    R"("key":"z/b","position":{"x":0.100000001490116,"y":0.0,"z":-2.0},)"
    R"("rotation":{"w":0.70710676908493,"x":-0.70710676908493,"y":0.0,"z":0.0},)"
    R"("scale":{"x":1.0,"y":1.5,"z":2.0}}],"light":"0001_Farm","background":"Back_snow","cameraSize":9.5,)"
    R"("cameraPosition":{"x":15.0,"y":13.0,"z":14.0},"cameraRotation":{"w":0.5,"x":0.25,"y":-0.75,"z":0.125}}],)"
    R"("currentDioramaIndex":1,"rewardContest":8,"submittedContest":9,"rewardedReviews":["en_4"],"bgmOn":false,)"
    R"("sfxOn":false,"graphicSetting":3,"useNotification":false,"useVibration":false,"reviewed":true})";

// The second diorama of PlayedSave in the layout format. Numbers keep the digits that a double
// needs, so 0.1f is 0.10000000149011612 here and 0.100000001490116 in the save, and rotations put
// w last instead of first.
const std::string LayoutText =
    R"({"lt":"0001_Farm","bg":"Back_snow","i":[{"k":"z/b","p":{"x":0.10000000149011612,"y":0.0,"z":-2.0},)"
    R"("r":{"x":-0.7071067690849304,"y":0.0,"z":0.0,"w":0.7071067690849304},"s":{"x":1.0,"y":1.5,"z":2.0}}],)"
    R"("c_s":9.5,"c_p":{"x":15.0,"y":13.0,"z":14.0},"c_r":{"x":0.25,"y":-0.75,"z":0.125,"w":0.5}})";

MyDioramaData FromLayout(const Json& layout) {
  MyDioramaData diorama;
  diorama.Load(layout);
  return diorama;
}

TEST_F(SaveText, APlayedSaveIsReadAndWrittenBackToTheByte) {
  Start();
  const Result<SaveData> save = SaveData::LoadFromString(PlayedSave);
  ASSERT_TRUE(save) << save.Error().message;
  EXPECT_EQ(save->userName, "Über");
  EXPECT_EQ(save->myDioramas[1].items[0].position, Vec3(0.1f, 0, -2));
  // Quat takes w first, then x, y and z.
  EXPECT_EQ(save->myDioramas[1].cameraRotation, Quat(0.5f, 0.25f, -0.75f, 0.125f));
  // The order of entries counts too: z/b stands before a/a in the sample, so the maps must keep
  // the order of the text rather than sort their keys.
  EXPECT_EQ(save->ToJson(), PlayedSave);
}

TEST_F(SaveText, NumbersHaveFifteenDigitsAndAlwaysReadBack) {
  using Limits = std::numeric_limits<double>;
  // Whole numbers end in .0, and the exponent form takes over below 0.0001 and somewhere between
  // 1e14 and 1.5e15. NaN and infinity have no form in JSON and become 0.0. The largest double
  // would round up to 1.79769313486232E+308 at fifteen digits, which is out of range and could not
  // be read back, hence 1E+308.
  const std::pair<double, std::string> cases[] = {{0, "0.0"},
                                                  {-0.0, "0.0"},
                                                  {-90, "-90.0"},
                                                  {0.1f, "0.100000001490116"},
                                                  {1e-4, "0.0001"},
                                                  {1e-5, "1E-05"},
                                                  {1e14, "100000000000000.0"},
                                                  {1.5e15, "1.5E+15"},
                                                  {1234567890123456, "1.23456789012346E+15"},
                                                  {Limits::quiet_NaN(), "0.0"},
                                                  {Limits::infinity(), "0.0"},
                                                  {Limits::max(), "1E+308"}};
  for (const auto& [number, text] : cases) {
    SaveData save;
    save.playingTime = number;
    EXPECT_THAT(save.ToJson(), HasSubstr("\"playingTime\":" + text + ","));
    // Reading back means being accepted, not being equal: the sixteen-digit number above has lost
    // its last digit.
    EXPECT_TRUE(SaveData::LoadFromString(save.ToJson())) << text;
  }
}

TEST_F(SaveText, TextsAreEscapedToAscii) {
  SaveData save;
  save.userName = "\"\\/\b\t\n\f\r\x01~\x7F한😀{[";
  // These are the first two bytes of a three-byte character, and together they become one
  // replacement character.
  save.uid = "cut \xED\x95";
  // The emoji lies beyond 16 bits and is written as two escapes. The slash and the tilde stay as
  // they are, but 0x7F is escaped although it is ASCII.
  EXPECT_THAT(
      save.ToJson(),
      HasSubstr(R"("uid":"cut \uFFFD","userName":"\"\\/\b\t\n\f\r\u0001~\u007F\uD55C\uD83D\uDE00{[",)"));
  EXPECT_EQ(SaveData::LoadFromString(save.ToJson())->userName, save.userName);
}

TEST_F(SaveText, UnknownKeysAreSkippedAndMissingOnesKeepTheirDefaults) {
  // The repeated key passes because it lies inside an unknown value; in a known map it is refused.
  // Title is written but not read, so a number there does no harm. The whole number 7 is fine for
  // a double, whereas 2.0 is refused for an int.
  const Result<SaveData> save = SaveData::LoadFromString(
      R"({"later":{"a":[1,{}],"a":2},"playingTime":7,"myDioramas":[{"Title":5,"later":1,"items":[{"scale":{"y":3}}]}]})");
  ASSERT_TRUE(save) << save.Error().message;
  EXPECT_EQ(save->version, 1);
  EXPECT_EQ(save->hints, 1);
  EXPECT_EQ(save->playingTime, 7);
  EXPECT_EQ(save->myDioramas[0].items[0].scale.y, 3);
  EXPECT_THAT(save->ToJson(), testing::Not(HasSubstr("later")));
}

TEST_F(SaveText, ValuesOfTheWrongKindAreRefused) {
  // 2147483648 is one more than an int holds, and 18446744073709551615 would become -1 if it were
  // simply narrowed. {}{} is a complete save with more text after it.
  for (const char* text :
       {"null", "[]", "{}{}", R"({"level":2.0})", R"({"level":"2"})", R"({"level":null})",
        R"({"gems":2147483648})", R"({"gems":18446744073709551615})", R"({"bgmOn":1})", R"({"uid":5})",
        R"({"items":"x"})", R"({"items":{"a":1,"a":1}})", R"({"puzzleState":{"a":null}})",
        R"({"myDioramas":{}})", R"({"graphicSetting":"low"})", R"({"saveDate":"02/30/2024 00:00:00"})"}) {
    EXPECT_FALSE(SaveData::LoadFromString(text)) << text;
  }
}

TEST_F(SaveText, FuzzedTextIsRefusedOrSurvivesARoundTrip) {
  Start();
  // Refusals are expected in many rounds and would otherwise fill the output.
  Log::SetPrintedLevel(Log::Level::Error);
  Fuzzer fuzzer;
  int accepted = 0;
  for (int round = 0; round < Fuzzer::Rounds(2000); ++round) {
    const std::string text = fuzzer.Mutate(PlayedSave);
    if (!PlayData::LoadFromBytes(text)) continue;
    ++accepted;
    const std::string written = PlayData::ToJson();
    // The fuzzed text may differ from what is written, since unknown keys are dropped and numbers
    // reformatted. The first written form is therefore what the second must equal.
    const Result<SaveData> again = SaveData::LoadFromString(written);
    ASSERT_TRUE(again) << text;
    ASSERT_EQ(again->ToJson(), written) << text;
  }
  EXPECT_GT(accepted, 100);
}

TEST_F(SaveText, FuzzedExportsAreRefusedOrDeciphered) {
  const std::string exported = Cipher::Encrypt(PlayedSave, "pebble");
  Fuzzer fuzzer;
  int refused = 0;
  for (int round = 0; round < Fuzzer::Rounds(400); ++round) {
    const std::string text = fuzzer.Mutate(exported);
    const Result<std::string> plain = Cipher::Decrypt(text, "pebble");
    // Changing a block of CBC text garbles that block and alters the next one, so the padding at
    // the end can stay valid. Such a text is deciphered, and it is then up to the JSON reader to
    // refuse it.
    if (!plain || !SaveData::LoadFromString(*plain)) ++refused;
    if (plain) {
      // Deciphered damage can hold arbitrary bytes, and these must pass through the cipher
      // unchanged.
      ASSERT_EQ(*Cipher::Decrypt(Cipher::Encrypt(*plain, "pebble"), "pebble"), *plain) << text;
    }
  }
  EXPECT_GT(refused, 100);
}

TEST_F(LayoutDictionary, IsWrittenToTheByteAndReadBack) {
  const SaveData save = *SaveData::LoadFromString(PlayedSave);
  EXPECT_EQ(save.myDioramas[1].ToDictionary().dump(), LayoutText);
  EXPECT_EQ(FromLayout(Json::parse(LayoutText)).ToDictionary().dump(), LayoutText);
  // An unset background is null, while an unset light is an empty text.
  EXPECT_EQ(
      MyDioramaData().ToDictionary().dump(),
      R"({"lt":"","bg":null,"i":[],"c_s":0.0,"c_p":{"x":0.0,"y":0.0,"z":0.0},"c_r":{"x":0.0,"y":0.0,"z":0.0,"w":1.0}})");
}

TEST_F(LayoutDictionary, IsReadInTheShapesThatTheDatabaseGives) {
  // A list may come as an object keyed by index. Sorting these keys as text would put 10 before 2
  // and give acb.
  const MyDioramaData keyed = FromLayout(
      Json::parse(R"({"i":{"10":{"k":"c"},"0":{"k":"a","p":{"x":3}},"2":{"k":"b"}},"c_p":{"x":1}})"));
  ASSERT_EQ(keyed.items.size(), 3);
  EXPECT_EQ(keyed.items[0].key + keyed.items[1].key + keyed.items[2].key, "abc");
  EXPECT_EQ(keyed.items[0].position, Vec3(3, 0, 0));
  // A missing scale is read as zero, not as one.
  EXPECT_EQ(keyed.items[0].scale, Vec3(0));
  EXPECT_EQ(keyed.background, "");
  EXPECT_EQ(keyed.cameraPosition, Vec3(0)) << "without a size there is no camera";
  EXPECT_EQ(keyed.cameraRotation, NoRotation);

  // A null in a list adds no item, so the result can be shorter than the list.
  EXPECT_EQ(FromLayout(Json::parse(R"({"i":[null,{"k":"a"}]})")).items.size(), 1);
  // A layout of the wrong kind is read as an empty one, without an exception.
  for (const char* text : {"null", "7", "[1]", R"({"i":"a"})"})
    EXPECT_TRUE(FromLayout(Json::parse(text)).items.empty()) << text;
}

TEST_F(LayoutDictionary, FuzzedLayoutsGiveFiniteNumbers) {
  Fuzzer fuzzer;
  int read = 0;
  for (int round = 0; round < Fuzzer::Rounds(3000); ++round) {
    // With false as its last argument, parse returns a discarded value where it would otherwise
    // throw.
    const Json layout = Json::parse(fuzzer.Mutate(LayoutText), nullptr, false);
    if (layout.is_discarded()) continue;
    ++read;
    const MyDioramaData diorama = FromLayout(layout);
    // A number such as 1e300 is a valid double but overflows a float to infinity, so text that
    // JSON accepts can still fail here.
    ASSERT_TRUE(IsFinite(diorama.cameraPosition) && IsFinite(diorama.cameraRotation)) << layout;
    for (const MyDioramaItemData& item : diorama.items) {
      ASSERT_TRUE(IsFinite(item.position) && IsFinite(item.rotation) && IsFinite(item.scale)) << layout;
    }
    ASSERT_EQ(FromLayout(diorama.ToDictionary()).ToDictionary(), diorama.ToDictionary()) << layout;
  }
  EXPECT_GT(read, 500);
}

}  // namespace

}  // namespace kestrapine
