/*
 * Checks how the game picks a language, looks up and fills in its texts, and keeps labels up to
 * date when the language changes. It also covers shortened numbers and flags kept in the
 * preferences. Most tests call Start first and then change the stored preference, the settings or
 * the current language.
 */
#include "engine/core/Scenes.h"
#include "engine/ui/Label.h"
#include "game/base/PrefsHelper.h"
#include "game/text/Locale.h"
#include "game/text/LocaleText.h"
#include "game/text/Numbers.h"
#include "game/text/TextLocalizer.h"
#include "tests/game/SmallGame.h"

namespace kestrapine {

namespace {

using Texts = SmallGame;

TEST_F(Texts, AFirstStartStoresTheDevicesLanguageOrEnglish) {
  // Portuguese is stored as English here although the next test shows that a stored Portuguese
  // works, so a device's language is matched more strictly than a stored one. Plain "Chinese" and
  // an unknown name also end as English.
  const std::tuple<const char*, int, const char*, const char*> devices[] = {
      {"Portuguese", 10, "en", "5 left"},      {"Chinese", 10, "en", "5 left"},
      {"Elvish", 10, "en", "5 left"},          {"French", 14, "fr", "Encore 5"},
      {"ChineseTraditional", 41, "zh", "剩5"}, {"Korean", 23, "ko", ""}};
  Start();
  for (const auto& [device, stored, code, text] : devices) {
    Configure([name = device](ApplicationSettings& settings) { settings.deviceLanguage = name; });
    // A language left over from the previous round would be taken as it is, so it has to go before
    // Init runs again.
    Prefs::Delete("language");
    Locale::Initialized = false;
    Locale::Init();
    EXPECT_EQ(Prefs::GetInt("language"), stored) << device;
    EXPECT_EQ(Locale::Code(), code);
    EXPECT_EQ(Locale::Get("left", 5), text);
  }
}

TEST_F(Texts, AStoredLanguageIsTakenAsItIs) {
  Prefs::SetInt("language", 28);
  Start();
  EXPECT_EQ(Locale::Code(), "pt");
  EXPECT_EQ(Locale::Get("left", "none"), "none left");
  EXPECT_EQ(Locale::Get("absent"), "[absent]");
  EXPECT_EQ(Log::CountRecent("No exist locale key: absent"), 1);
  // A number outside the known languages falls back to English.
  Locale::currentLanguage = static_cast<Language>(-3);
  EXPECT_EQ(Locale::Code(), "en");
}

TEST_F(Texts, ArgumentsAreNeverReadAsPatterns) {
  // The first argument is itself "{1}" and comes out unchanged, so inserted text is not scanned
  // again. Doubled braces become single ones, and a number without an argument, a name or a lone
  // brace stays as written.
  EXPECT_EQ(Locale::Format("{1}{0}{1} {{0}} {2} {x} {", {"{1}", "b"}), "b{1}b {0} {2} {x} {");
}

TEST_F(Texts, LabelsFollowTheLanguageWhileTheyAreEnabled) {
  Node& node = Scenes::Root().AddChild("label");
  const Label& label = node.Add<Label>();
  node.Add<LocaleText>("left", std::vector<std::string>{"2"});
  Start();
  EXPECT_EQ(label.Text(), "2 left");

  Node& copy = Scenes::Root().AddCopyOf(node);
  // The disabled label misses the change event and catches up when it is enabled again, while the
  // copy follows at once.
  node.SetActive(false);
  Locale::SetLocale(Language::French);
  Locale::SendLanguageChangeEvent();
  EXPECT_EQ(copy.Get<Label>()->Text(), "Encore 2");
  EXPECT_EQ(label.Text(), "2 left");
  node.SetActive(true);
  EXPECT_EQ(label.Text(), "Encore 2");
}

TEST_F(Texts, ALocalizerWithTooFewLabelsFillsThoseItHas) {
  Start();
  Label& kept = Scenes::Root().AddChild("kept").Add<Label>("kept");
  Label& filled = Scenes::Root().AddChild("filled").Add<Label>();
  Scenes::Root().AddChild("panel", [&](Node& node) {
    auto& localizer = node.Add<TextLocalizer>();
    localizer.uiTexts = {kept, filled};
    // The empty key leaves "kept" alone, and the third key has no label to fill.
    localizer.keys = {"", "ui.my_diorama.notitle", "left"};
  });
  EXPECT_EQ(kept.Text() + filled.Text(), "keptUntitled");
  EXPECT_EQ(Log::CountRecent("Invalid TextLocalizer"), 2);
}

TEST_F(Texts, CountsAreShortened) {
  // The unit is chosen before rounding, so 999950 is 999.95K and becomes 1000K, not 1M. Negative
  // numbers are not shortened, and -0.2 loses its sign. "aa" stands for 10^15 and "zz" for 10^90,
  // the last unit, so 2e93 is 2000zz.
  const std::pair<double, const char*> counts[] = {
      {999, "999"},      {1000, "1K"},       {1500, "1.5K"}, {1049999, "1M"}, {12345678, "12.3M"}, {2.5, "3"},
      {999950, "1000K"}, {-12345, "-12345"}, {-0.2, "0"},    {2e15, "2aa"},   {2e93, "2000zz"}};
  for (const auto& [count, text] : counts) EXPECT_EQ(Numbers::NumberFormat(count), text);
  Configure([](ApplicationSettings& settings) { settings.deviceLocale = "fr_FR"; });
  EXPECT_EQ(Numbers::NumberFormat(1500), "1,5K");
}

TEST(PrefsHelper, AnAbsentFlagIsNeitherTrueNorFalse) {
  EXPECT_FALSE(PrefsHelper::Is("flag", true) || PrefsHelper::Is("flag", false));
  // An absent flag equals the number 0, though as a truth value it matches neither side.
  EXPECT_TRUE(PrefsHelper::Is("flag", 0));
  PrefsHelper::Set("flag", 2);
  // A stored 2 counts as false.
  EXPECT_TRUE(PrefsHelper::Is("flag", false));
}

}  // namespace

}  // namespace kestrapine
