/*
 * Checks how the main screen looks and answers: its first frame, its locked panels, the back key
 * and its texts in ten languages. The first-frame test steps the game by hand and compares
 * screenshots, because the usual look at the screen would lay it out and hide a late layout. The
 * other tests start from a player already in the main screen and work by taps and named nodes.
 */
#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "engine/render/Picture.h"
#include "tests/play/steps/MainSteps.h"
#include "tests/play/steps/PuzzleSteps.h"

namespace kestrapine {
namespace {

using testing::Contains;

/// A player at level 2 with 120 gems, started and not yet stepped.
Player PlayerBeforeMain() {
  const Json complete = {{"progress", 100}, {"state", ""}};
  const Json save = {{"version", 1},
                     {"level", 2},
                     {"gems", 120},
                     {"tutorialProgress", 20},
                     {"puzzleState", {{FirstDiorama, complete}}}};
  return Player({.prefs = {{"savedata", save.dump()}}});
}

/// Frame by frame, and with nothing that lays the screen out, as a look at it would.
void StepUntilMainArrives(Player& player) {
  // The scene is asked for before each step, so the loop stops on the very frame that Main
  // arrives. Frames 0 to 600 are stepped, and the next one throws instead of looping forever.
  for (int frame = 0; player.Do("stats")["scene"] != "Main"; ++frame) {
    if (frame > 600) throw std::runtime_error("The main screen never came");
    player.Step();
  }
}

Picture Photograph(Player& player, const std::string& name) {
  const std::filesystem::path file = player.DataFolder() / (name + ".png");
  player.Screenshot(file);
  return Picture::FromFileBytes(Files::Read(file));
}

// The widest gap in any one channel, with alpha left out: (1, 0.5, 0.5) against (0.9, 0.5, 0.2)
// gives 0.3.
float Difference(Color one, Color other) {
  return std::max({std::abs(one.r - other.r), std::abs(one.g - other.g), std::abs(one.b - other.b)});
}

/// The share of the pixels in a band of rows, counted from the top, that are not the paper behind the list.
float Filled(const Picture& screen, int top, int bottom) {
  // The paper is sampled in the middle of row bottom, just below the counted band. That row must
  // exist and show bare paper there, or the share is measured against the wrong colour.
  const Color paper = screen.At(screen.Width() / 2, bottom);
  int filled = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = 0; x < screen.Width(); ++x) filled += Difference(screen.At(x, y), paper) > 0.05f;
  }
  // The cast keeps this from being an integer division, which would give 0 for any band not
  // completely filled. The band needs at least one row. At a width of 540, rows 80 to 850 hold
  // 415800 pixels, so a share of 0.3 is 124740 of them.
  return filled / float(screen.Width() * (bottom - top));
}

TEST(MainScreen, ItsFirstFrameIsLaidOutAndFilledAndTakesAPress) {
  Player player = PlayerBeforeMain();
  StepUntilMainArrives(player);
  const Picture first = Photograph(player, "first");
  player.Step(4);
  const Picture fifth = Photograph(player, "fifth");
  // The top bar stands still; the cards slide in.
  constexpr int TopBar = 80;
  for (int y = 0; y < TopBar; y += 2) {
    for (int x = 0; x < first.Width(); x += 2) {
      ASSERT_LT(Difference(first.At(x, y), fifth.At(x, y)), 0.02f) << x << ", " << y;
    }
  }
  EXPECT_GT(Filled(first, TopBar, 850), 0.3f);
  EXPECT_NEAR(Filled(first, TopBar, 850), Filled(fifth, TopBar, 850), 0.05f);

  const Vec2 settings = player.Look()["settingsButton"].Center();
  // The look above has laid out the first player's screen, so a fresh one takes the press. It
  // borrows only the button's position, which holds because both start from the same save.
  Player presser = PlayerBeforeMain();
  StepUntilMainArrives(presser);
  // Press and release go into separate frames, with a step after each so that the game gets to
  // handle it.
  presser.Do(fmt::format("down 0 {} {}", settings.x, settings.y));
  presser.Step();
  presser.Do("up 0");
  presser.Step();
  presser.WaitFor("SettingsPopup");
}

TEST(MainScreen, PanelsThatAreNotEarnedYetShowALockAndSayWhatTheyNeed) {
  Player player = PlayerInMain({.level = 1, .tutorial = 1});
  const std::map<std::string, std::string> toasts{{"shopButton", "Complete 2 dioramas to unlock this."},
                                                  {"contestButton", "Reach level 2 to unlock this."},
                                                  {"myDioramasButton", "Reach level 2 to unlock this."}};
  for (const auto& [button, toast] : toasts) {
    SCOPED_TRACE(button);
    EXPECT_TRUE(player.Sees(button + "/lockIcon"));
    player.Tap(button);
    player.Wait(0.5);
    EXPECT_THAT(player.Look().Texts(), Contains(toast));
    EXPECT_TRUE(player.Sees("DioramaListUIPanel"));
    EXPECT_TRUE(player.Sees("catalogueButton/selectOn"));
    // Gives the toast time to leave. The map runs in key order, so contestButton is followed by
    // myDioramasButton, whose text is the same; a leftover toast would pass for the new one.
    player.Wait(4);
  }
}

TEST(MainScreen, TheBackKeyLeadsFromTheShopToTheCatalogueAndOnlyThenAsksToQuit) {
  Player player = PlayerInMain();
  EXPECT_TRUE(player.Look().Visible("contestButton/lockIcon").empty());
  player.Tap("shopButton");
  EXPECT_TRUE(player.Sees("shopButton/selectOn"));
  EXPECT_FALSE(player.Sees("DioramaListUIPanel"));

  player.PressBack();
  EXPECT_TRUE(player.Sees("DioramaListUIPanel"));
  EXPECT_TRUE(player.Sees("catalogueButton/selectOn"));
  EXPECT_FALSE(player.Sees("ConfirmPopup"));

  player.PressBack();
  player.WaitFor("ConfirmPopup");
  // With the question open, the back key closes it and stays in the catalogue.
  player.PressBack();
  player.WaitUntilGone("ConfirmPopup");
  EXPECT_TRUE(player.Sees("DioramaListUIPanel"));
}

struct Showing {
  std::string language;
  std::string size;
};

class MainScreenTexts : public testing::TestWithParam<Showing> {};

TEST_P(MainScreenTexts, FitOnEveryScreenAndPopup) {
  // Only the shortest puzzle stands between this player and level 2, which brings the review prompt.
  Player player =
      PlayerInMain({.level = 2, .save = {{"level", 1}, {"puzzleState", {{FirstDiorama, nullptr}}}}},
                   {.arguments = {"--language", GetParam().language, "--size", GetParam().size}});
  // The path is only waited for and named in the trace; the check itself is made on the whole
  // player.
  const auto expectReadable = [&player](const std::string& path) {
    SCOPED_TRACE(path);
    player.WaitFor(path);
    player.ExpectReadable();
  };
  expectReadable("DioramaListUIPanel");
  TapInCatalogue(player, FirstDiorama);
  FinishAndLeave(player);
  expectReadable("ConfirmPopup/card");
  player.Tap("ConfirmPopup/card/buttons/closeButton");
  // The question about quitting further down uses the same popup name, so this one has to be gone
  // before that one is waited for.
  player.WaitUntilGone("ConfirmPopup");
  EXPECT_EQ(player.Save()["reviewed"], false);

  TapInCatalogue(player, "0058_NightNoodles");
  expectReadable("UnlockDioramaPopup/card");
  player.PressBack();
  player.WaitUntilGone("UnlockDioramaPopup");
  player.PressBack();
  expectReadable("ConfirmPopup/card");
  player.PressBack();

  player.Tap("shopButton");
  expectReadable("ShopUIPanel");
  player.Tap("ShopItem(builderPack)");
  expectReadable("descriptionGroup");
  player.Tap("nextButton");
  expectReadable("resourceGroup");
  CollectReward(player);
  player.ScrollTo("shelves", "ShopItem(gemVault)");
  expectReadable("ShopItem(gemVault)");
}

// The language alone names each case, so it may appear only once in this list and must hold
// nothing but letters, digits or underscores. The sizes are spread over the languages instead of
// being crossed with them, which keeps it at ten runs.
INSTANTIATE_TEST_SUITE_P(, MainScreenTexts,
                         testing::Values(Showing{"English", "540x960"}, Showing{"Korean", "1080x2400"},
                                         Showing{"Japanese", "1536x2048"},
                                         Showing{"ChineseSimplified", "540x960"},
                                         Showing{"ChineseTraditional", "540x960"},
                                         Showing{"Russian", "540x960"}, Showing{"French", "1080x2400"},
                                         Showing{"German", "1536x2048"}, Showing{"Spanish", "540x960"},
                                         Showing{"Vietnamese", "540x960"}),
                         [](const auto& test) { return test.param.language; });

}  // namespace

}  // namespace kestrapine
