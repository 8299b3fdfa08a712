/*
 * Changes each kind of setting in the settings popup and checks its effect at once and, for most,
 * after a restart, which shows that it was stored. Effects are observed through the player's
 * reports of sounds, vibrations and opened URLs, its log and its preferences. The last test runs
 * once per language and walks through the popups on a short screen, checking that each card fits
 * and its texts are readable.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "tests/play/steps/PuzzleSteps.h"
#include "tests/play/steps/SettingsSteps.h"

namespace kestrapine {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Reading the report also empties it, so each call gives only the sounds started since the one
// before.
std::vector<std::string> StartedSounds(Player& player) {
  return player.Do("sounds").at("started");
}

TEST(Settings, SoundsStopAtOnceStayOffAfterACrashAndComeBack) {
  Player player = PlayerInMain();
  TapInSettings(player, "bgmToggle");
  TapInSettings(player, "sfxSoundToggle");
  // Called only to discard what has started so far, so that the next report covers the closing of
  // the popup alone.
  StartedSounds(player);
  Dismiss(player, "SettingsPopup");
  EXPECT_THAT(StartedSounds(player), IsEmpty());

  // Killing leaves no chance to save on the way out, so both settings must have been written when
  // they were toggled.
  player.KillAndStartAgain();
  WaitForMain(player);
  player.Tap("settingsButton");
  EXPECT_FALSE(player.WaitFor("bgmToggle").on);
  EXPECT_FALSE(player.WaitFor("sfxSoundToggle").on);
  EXPECT_THAT(StartedSounds(player), IsEmpty());

  TapInSettings(player, "bgmToggle");
  EXPECT_THAT(StartedSounds(player), ElementsAre(HasSubstr("BGM_main")));
  // A track that had only been forbidden, and not stopped, would not start a second time.
  TapInSettings(player, "bgmToggle");
  TapInSettings(player, "bgmToggle");
  EXPECT_THAT(StartedSounds(player), ElementsAre(HasSubstr("BGM_main")));
  TapInSettings(player, "sfxSoundToggle");
  Dismiss(player, "SettingsPopup");
  EXPECT_THAT(StartedSounds(player), Contains(HasSubstr("Click_01")));
}

TEST(Settings, GraphicsAreAppliedAtOnceAndAtTheNextStart) {
  Player player = PlayerInMain();
  // Searches from the end, so the text begins at the latest change of resolution. The marker has
  // to be spelled just as the log spells it.
  const auto resolution = [&player] { return player.Log().substr(player.Log().rfind("SetResolustion:")); };
  TapInSettings(player, "graphicsToggleGroup/low");
  // The low setting is 0.8 of veryHigh on both sides: 540 x 0.8 = 432 and 960 x 0.8 = 768.
  EXPECT_THAT(resolution(), HasSubstr(":432X768"));

  player.KillAndStartAgain();
  WaitForMain(player);
  EXPECT_THAT(resolution(), HasSubstr(":432X768"));
  player.Tap("settingsButton");
  EXPECT_TRUE(player.WaitFor("graphicsToggleGroup/low").on);
  TapInSettings(player, "graphicsToggleGroup/veryHigh");
  EXPECT_THAT(resolution(), HasSubstr(":540X960"));
  EXPECT_FALSE(player.Look()["graphicsToggleGroup/low"].on);
}

TEST(Settings, VibrationDecidesWhetherAPlacedPieceBuzzes) {
  const std::string diorama = FreeDioramasOf(1).back();
  Player player = PlayerInMain({.level = 1});
  // Each call flips the setting first, so the first call tests it off and the second on, and their
  // order matters. The restart comes between the toggle and the placing, so the setting must also
  // have been stored.
  const auto buzzesOnPlacing = [&] {
    TapInSettings(player, "vibrationToggle");
    player.KillAndStartAgain();
    WaitForMain(player);
    TapInCatalogue(player, diorama);
    WaitForPuzzle(player);
    const std::vector<Target> targets = Targets(player);
    // The iterator is dereferenced unchecked: the chosen diorama must offer at least one placeable
    // target.
    PlacePiece(player, *std::ranges::find_if(targets, &Target::placeable));
    LeavePuzzle(player);
    WaitForMain(player);
    return player.Do("device").at("vibrations") > 0;
  };
  EXPECT_FALSE(buzzesOnPlacing());
  EXPECT_TRUE(buzzesOnPlacing());
}

TEST(Settings, LinksOpenTheirPagesAndKoreansHaveTheirOwnCommunity) {
  Player player = PlayerInMain();
  for (const char* link : {"termsOfserviceButton", "privacyButton", "reviewButton", "facebookButton"})
    TapInSettings(player, link);
  EXPECT_FALSE(player.Sees("cafeButton"));
  TapInSettings(player, "Korean");
  EXPECT_FALSE(player.Sees("facebookButton"));
  // The URLs are compared in the order of the taps. After the restart below, the list holds only
  // the page opened since then.
  EXPECT_THAT(OpenedUrls(player), ElementsAre(HasSubstr("/terms"), HasSubstr("/privacy"),
                                              HasSubstr("/store/"), "https://kestrapine.example/community"));

  player.KillAndStartAgain();
  WaitForMain(player);
  TapInSettings(player, "cafeButton");
  EXPECT_TRUE(player.Look()["Korean"].on);
  EXPECT_THAT(OpenedUrls(player), ElementsAre("https://kestrapine.example/ko/community"));
}

// The name is both the language toggle's node and the suffix of the test's name, so it may contain
// only letters and digits. The number is what the preferences must hold, and the title is the
// translated heading of the settings popup.
struct LanguageCase {
  const char* name;
  int stored;
  const char* title;
};

class SettingsInEveryLanguage : public testing::TestWithParam<LanguageCase> {};

TEST_P(SettingsInEveryLanguage, SwitchLiveAndFitTheShortestScreen) {
  const auto [name, stored, title] = GetParam();
  // The starting language must differ from the tested one, or no caption would change: English
  // starts from French, the others from English. Making a std::string compares the characters
  // rather than two pointers.
  const char* before = name == std::string("English") ? "French" : "English";
  Player player = PlayerInMain({}, {.arguments = {"--size", "768x1024", "--language", before}});
  const std::string captionBefore = player.Text("myDioramasButton");
  TapInSettings(player, name);
  EXPECT_EQ(player.Text("SettingsPopup/card/titleText"), title);
  EXPECT_NE(player.Text("myDioramasButton"), captionBefore);
  // Languages are listed under their own names, so this caption is the same in every run.
  EXPECT_EQ(player.Text("languageToggleGroup/German"), "Deutsch");
  EXPECT_EQ(player.Prefs()["language"], stored);

  // Leaves the popup open for further steps, while review below also closes it. The limit of 1024
  // is the height given in --size.
  const auto expectOnScreen = [&player](const std::string& popup) {
    const Rect card = player.WaitFor(popup + "/card").rect;
    EXPECT_GT(card.Min().y, 0) << popup;
    EXPECT_LT(card.Max().y, 1024) << popup;
    player.ExpectReadable();
  };
  const auto review = [&](const std::string& popup) {
    expectOnScreen(popup);
    Dismiss(player, popup);
  };
  TapInSettings(player, "showNoticeButton");
  review("NoticePopup");
  TapInSettings(player, "importButton");
  expectOnScreen("ImportSaveDataPopup");
  // A refused code puts a message into the card, so the popup is measured a second time with that
  // text in it.
  Fill(player, "codeInput", "?");
  player.Tap("confirmButton");
  review("ImportSaveDataPopup");
  // This save also creates the "Autosaved" slot that the load after it picks, so the two cannot
  // change places.
  TapInSettings(player, "saveButton");
  review("AlertPopup");
  TapInSettings(player, "loadButton");
  expectOnScreen("SavedGameChooser");
  player.Tap("Autosaved");
  review("CloudPopup");
  review("SettingsPopup");

  player.Tap("profileButton");
  Fill(player, "nickNameInputField", "x");
  review("AlertPopup");
  player.Tap("signInButton");
  review("ProfilePopup");
}

// The empty first argument leaves out the suite prefix, and the function at the end names each
// case after its language instead of its index.
INSTANTIATE_TEST_SUITE_P(
    , SettingsInEveryLanguage,
    testing::Values(LanguageCase{"Korean", 23, "설정"}, LanguageCase{"English", 10, "Settings"},
                    LanguageCase{"Japanese", 22, "設定"}, LanguageCase{"ChineseSimplified", 40, "设置"},
                    LanguageCase{"ChineseTraditional", 41, "設定"}, LanguageCase{"Russian", 30, "Настройки"},
                    LanguageCase{"French", 14, "Réglages"}, LanguageCase{"German", 15, "Einstellungen"},
                    LanguageCase{"Spanish", 34, "Ajustes"}, LanguageCase{"Vietnamese", 39, "Cài đặt"}),
    [](const auto& test) { return test.param.name; });

}  // namespace

}  // namespace kestrapine
