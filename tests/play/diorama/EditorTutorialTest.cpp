#include <algorithm>
#include <array>
#include <optional>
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

/// How the game ends: by quitting, killed in the background, or killed two seconds after the step, as a
/// crash or a power cut would end it.
enum Ending { Quit, Paused, Killed };
const std::array EndingNames{"Quit", "Paused", "Killed"};

/// A player who leaves the editor's tutorial at one step, having tried to place those items.
struct Leaving {
  Step step;
  std::vector<std::pair<std::string, std::string>> placed;
  Ending ending;
  int boxesOwned;
};

const std::pair Plate{Basics, std::string("plate_l")};
const std::pair Box{Basics, std::string("box001")};
const std::pair LongBox{Basics, std::string("box002")};
const std::pair Desk{Homework, std::string("Desk")};

const Leaving Leavings[]{
    {PressEdit, {}, Quit, 0},
    {PressEdit, {}, Paused, 2},
    {PressEdit, {}, Killed, 0},
    {TakeBox, {Plate, LongBox}, Quit, 2},
    {TakeBox, {Plate, LongBox}, Paused, 0},
    {TakeBox, {Plate, LongBox}, Killed, 2},
    {Lift, {Plate, LongBox, Desk, Box}, Quit, 2},
    {Lift, {Desk, Plate}, Paused, 0},
    {Lift, {Plate, Box}, Killed, 0},
    {Done, {Plate, LongBox, Desk}, Quit, 0},
    {Done, {Desk, Plate}, Paused, 2},
    {Done, {LongBox, Desk}, Killed, 2},
};

/// Holds the up-and-down move until the lesson ends.
void LiftTheBox(Player& player) {
  const Vec2 arrow = player.WaitFor("moveYButton").Center();
  player.Press(arrow);
  player.MoveTo(arrow + Vec2(0, 40));
  player.Step(40);
  player.Release();
  player.WaitFor("backButton/pointer");
}

/// From the catalogue, by the tutorial's own road.
void PlayTutorialTo(Player& player, Step step) {
  player.Tap("myDioramasButton");
  player.WaitFor("editButton/pointer");
  if (step == PressEdit) return;
  player.Tap("editButton");
  player.WaitFor("box001/pointer");
  if (step == TakeBox) return;
  player.Tap("box001");
  player.WaitFor("moveYButton");
  if (step == Lift) return;
  LiftTheBox(player);
}

/// Of the first basic box in the first slot.
float BoxHeight(const Json& save) {
  for (const Json& item : save["myDioramas"][0]["items"]) {
    if (item["key"] == BasicBox) return item["position"]["y"];
  }
  throw std::runtime_error("No box in the first slot");
}

/// A pointer's hand, which should touch what it points at and cover none of the captions there.
struct Hand {
  std::string target;
  std::string captions;
};

/// Over both messages of a step: neither covers what it speaks of, nor the editor's star, and the step's
/// hand leaves its captions in view while it taps.
void ExpectGuidesClearOf(Player& player, const std::vector<std::string>& subjects,
                         const std::optional<Hand>& hand = {}) {
  for (const double wait : {1.2, 3.0}) {
    player.Wait(wait);
    const Ui ui = player.Look();
    const std::vector<UiNode> bubbles = ui.Visible("MessagePopup/margins/bubble");
    ASSERT_EQ(bubbles.size(), 1u);
    for (const std::string& subject : subjects) {
      for (const UiNode& node : ui.Visible(subject))
        EXPECT_TRUE(bubbles[0].rect.Intersection(node.rect).IsEmpty()) << subject << " after " << wait;
    }
    if (!hand) continue;
    const Rect pointer = ui[hand->target + "/pointer/hand"].rect;
    EXPECT_FALSE(pointer.Intersection(ui[hand->target].rect).IsEmpty()) << hand->target << " after " << wait;
    const std::vector<UiNode> captions = ui.Visible(hand->captions);
    ASSERT_FALSE(captions.empty()) << hand->captions;
    for (const UiNode& caption : captions)
      EXPECT_TRUE(pointer.Intersection(caption.rect).IsEmpty()) << caption.path << " after " << wait;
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
  switch (leaving.ending) {
    case Quit:
      player.QuitAndStartAgain();
      break;
    case Paused:
      player.Do("pause");
      player.KillAndStartAgain();
      break;
    case Killed:
      player.Wait(2);
      player.KillAndStartAgain();
      break;
  }
  WaitForMain(player);
  const Json left = player.Save();
  for (const auto& [dioramaID, name] : leaving.placed)
    EXPECT_EQ(PlacedInFirstSlot(left, dioramaID + "/" + name) > 0, leaving.step >= Lift) << name;
  EXPECT_EQ(left["tutorialProgress"], leaving.step == Done ? 20 : 2);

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

/// Phones and a tablet in English and in German, whose captions run longest, and on a phone the other
/// languages that come near it.
const std::pair<const char*, const char*> Screens[]{
    {"540x960", "English"}, {"1080x2400", "English"}, {"1536x2048", "English"},
    {"540x960", "German"},  {"1080x2400", "German"},  {"1536x2048", "German"},
    {"540x960", "Russian"}, {"540x960", "French"},    {"540x960", "Vietnamese"},
};

using EditorTutorialOn = testing::TestWithParam<std::pair<const char*, const char*>>;

TEST_P(EditorTutorialOn, MessagesAndHandsLeaveWhatTheyShowAndTheStarInView) {
  const auto [size, language] = GetParam();
  Player player = PlayerInMain({.tutorial = 2}, {.arguments = {"--size", size, "--language", language}});
  player.Tap("myDioramasButton");
  ExpectGuidesClearOf(player, {"MyDioramaMainUI/controls/title", "editButton"},
                      Hand{"editButton", "editButton/caption"});
  player.Tap("editButton");
  // The hand leaves the counts and prices of the box and of its neighbours in view.
  ExpectGuidesClearOf(player, {"setMainButton", "inventoryShop"}, Hand{"box001", "footer"});
  player.Tap("box001");
  const Vec2 arrow = player.WaitFor("moveYButton").Center();
  ExpectGuidesClearOf(player, {"setMainButton", "moveYButton"});
  player.Press(arrow);
  player.MoveTo(arrow + Vec2(0, 40));
  player.Step(40);
  player.Release();
  ExpectGuidesClearOf(player, {"setMainButton", "MyDioramaUI/topBar/backButton"});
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

TEST(EditorTutorial, BeingKilledRightAfterItEndsKeepsItAndTheLiftThatEndedIt) {
  Player player = PlayerInMain({.tutorial = 2});
  PlayTutorialTo(player, Lift);
  player.Wait(2);
  const float resting = BoxHeight(player.Save());
  LiftTheBox(player);
  player.KillAndStartAgain();
  WaitForMain(player);
  EXPECT_EQ(player.Save()["tutorialProgress"], 20);
  EXPECT_GT(BoxHeight(player.Save()), resting + 0.1f);
  player.Tap("myDioramasButton");
  player.Wait(1);
  EXPECT_EQ(player.Look().Visible("pointer").size(), 0);
}

std::string NameOf(const testing::TestParamInfo<Leaving>& info) {
  return std::string(StepNames.at(info.param.step)) + EndingNames.at(info.param.ending) +
         std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(At, EditorTutorialLeft, testing::ValuesIn(Leavings), NameOf);
INSTANTIATE_TEST_SUITE_P(, EditorTutorialOn, testing::ValuesIn(Screens), [](const auto& info) {
  return std::string(info.param.second) + "At" + info.param.first;
});

}  // namespace
}  // namespace kestrapine
