#include <algorithm>
#include <array>
#include <utility>

#include <gtest/gtest.h>

#include "tests/play/steps/EditorSteps.h"
#include "tests/play/steps/SettingsSteps.h"

namespace kestrapine {
namespace {

const std::string Basics = "b0000_basic";
const std::string Homework = "0055_VacationHomeWork";

enum Step { PressEdit, TakeBox, Lift, Done };
const std::array StepNames{"PressEdit", "TakeBox", "Lift", "Done"};

/// A player who leaves the editor's tutorial at one step, having tried to place those items.
struct Leaving {
  Step step;
  std::vector<std::pair<std::string, std::string>> placed;
  /// Sent to the background and killed there, rather than quit.
  bool paused;
  int boxesOwned;
};

const std::pair Plate{Basics, std::string("plate_l")};
const std::pair Box{Basics, std::string("box001")};
const std::pair LongBox{Basics, std::string("box002")};
const std::pair Desk{Homework, std::string("Desk")};

const Leaving Leavings[]{
    {PressEdit, {}, false, 0},
    {PressEdit, {}, true, 2},
    {TakeBox, {Plate, LongBox}, false, 2},
    {TakeBox, {Plate, LongBox}, true, 0},
    {Lift, {Plate, LongBox, Desk, Box}, false, 2},
    {Lift, {Desk, Plate}, true, 0},
    {Done, {Plate, LongBox, Desk}, false, 0},
    {Done, {Desk, Plate}, true, 2},
};

/// From the catalogue, by the tutorial's own road.
void PlayTutorialTo(Player& player, Step step) {
  player.Tap("myDioramasButton");
  player.WaitFor("editButton/pointer");
  if (step == PressEdit) return;
  player.Tap("editButton");
  player.WaitFor("box001/pointer");
  if (step == TakeBox) return;
  player.Tap("box001");
  const Vec2 arrow = player.WaitFor("moveYButton").Center();
  if (step == Lift) return;
  player.Press(arrow);
  player.MoveTo(arrow + Vec2(0, 40));
  player.Step(40);
  player.Release();
  player.WaitFor("backButton/pointer");
}

/// Over both messages of a step: neither covers what it speaks of, nor the editor's star.
void ExpectMessagesClearOf(Player& player, const std::vector<std::string>& subjects) {
  for (const double wait : {1.2, 3.0}) {
    player.Wait(wait);
    const Ui ui = player.Look();
    const std::vector<UiNode> bubbles = ui.Visible("MessagePopup/margins/bubble");
    ASSERT_EQ(bubbles.size(), 1u);
    for (const std::string& subject : subjects) {
      for (const UiNode& node : ui.Visible(subject))
        EXPECT_TRUE(bubbles[0].rect.Intersection(node.rect).IsEmpty()) << subject << " after " << wait;
    }
  }
}

int PlacedInFirstSlot(const Json& save, const std::string& key) {
  const Json& items = save["myDioramas"][0]["items"];
  return std::count_if(items.begin(), items.end(), [&key](const Json& item) { return item["key"] == key; });
}

using EditorTutorialLeft = testing::TestWithParam<Leaving>;

TEST_P(EditorTutorialLeft, NeitherLosesNorGivesItems) {
  const Leaving& leaving = GetParam();
  const Json owned = {{Basics + "/plate_l", 1},
                      {Basics + "/box002", 1},
                      {Homework + "/Desk", 1},
                      {BasicBox, leaving.boxesOwned}};
  Player player = PlayerInMain({.tutorial = 2, .save = {{"invenItems", owned}}});
  PlayTutorialTo(player, leaving.step);
  for (const auto& [dioramaID, name] : leaving.placed) {
    // Meanwhile only the box's cell answers, and the store's tabs do not.
    if (leaving.step == TakeBox)
      player.Do("tap " + name);
    else
      TapInStore(player, dioramaID, name);
  }
  if (leaving.paused) {
    player.Do("pause");
    player.KillAndStartAgain();
  } else {
    player.QuitAndStartAgain();
  }
  WaitForMain(player);
  const Json left = player.Save();
  for (const auto& [dioramaID, name] : leaving.placed)
    EXPECT_EQ(PlacedInFirstSlot(left, dioramaID + "/" + name) > 0, leaving.step >= Lift) << name;

  if (leaving.step == Done) {
    player.Tap("myDioramasButton");
  } else {
    PlayTutorialTo(player, Done);
    player.Tap("backButton");
  }
  EXPECT_TRUE(player.WaitFor("saveSlotButton").interactable);
  EXPECT_EQ(player.Look().Visible("pointer").size(), 0);
  player.QuitAndStartAgain();
  WaitForMain(player);
  const Json after = player.Save();
  EXPECT_EQ(after["tutorialProgress"], 20);
  EXPECT_EQ(ItemTotals(after), ItemTotals(left));
  EXPECT_GE(PlacedInFirstSlot(after, BasicBox), 1);
}

TEST(EditorTutorial, MessagesLeaveWhatTheySpeakOfAndTheStarInViewOnPhonesAndTablets) {
  for (const char* size : {"540x960", "1080x2400", "1536x2048"}) {
    SCOPED_TRACE(size);
    Player player = PlayerInMain({.tutorial = 2}, {.arguments = {"--size", size}});
    player.Tap("myDioramasButton");
    ExpectMessagesClearOf(player, {"MyDioramaMainUI/controls/title", "editButton"});
    player.Tap("editButton");
    ExpectMessagesClearOf(player, {"setMainButton", "inventoryShop"});
    player.Tap("box001");
    const Vec2 arrow = player.WaitFor("moveYButton").Center();
    ExpectMessagesClearOf(player, {"setMainButton", "moveYButton"});
    player.Press(arrow);
    player.MoveTo(arrow + Vec2(0, 40));
    player.Step(40);
    player.Release();
    ExpectMessagesClearOf(player, {"setMainButton", "MyDioramaUI/topBar/backButton"});
  }
}

TEST(EditorTutorial, SpeaksTheLanguageChosenInTheSettingsWhileItWaitsBehindThem) {
  Player player = PlayerInMain({.tutorial = 2});
  player.Tap("myDioramasButton");
  player.WaitUntil("the second message", [&] {
    return player.Sees("messageText") && player.Text("messageText") == "Tap Edit to begin.";
  });
  TapInSettings(player, "languageToggleGroup/German");
  Dismiss(player, "SettingsPopup");
  EXPECT_EQ(player.Text("MyDioramaMainUI/controls/title/titleText"), "Ohne Titel");
  player.WaitUntil("the message in German", [&] {
    return player.Sees("messageText") &&
           player.Text("messageText") == "Tippe auf „Bearbeiten“, um loszulegen.";
  });
}

std::string NameOf(const testing::TestParamInfo<Leaving>& info) {
  return std::string(StepNames.at(info.param.step)) + (info.param.paused ? "Paused" : "Quit") +
         std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(At, EditorTutorialLeft, testing::ValuesIn(Leavings), NameOf);

}  // namespace
}  // namespace kestrapine
