#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "tests/play/steps/ContestSteps.h"
#include "tests/play/steps/EditorSteps.h"
#include "tests/play/steps/MainSteps.h"
#include "tests/play/steps/PuzzleSteps.h"
#include "tests/play/steps/ScreenSizes.h"

namespace kestrapine {
namespace {

const std::string Camp = "0056_AutumnCamp";
const std::string Harbour = "0057_HarbourLight";
/// Its strip holds more tabs than even a tablet shows.
const std::string TwilightFair = "0065_TwilightFair";

const std::string PhoneSize = ScreenSizes.front();

Vec2 ScreenOf(const std::string& size) {
  const std::size_t x = size.find('x');
  return {std::stof(size.substr(0, x)), std::stof(size.substr(x + 1))};
}

bool Holds(const Rect& outer, const Rect& inner) {
  constexpr float Slack = 1;
  return inner.x >= outer.x - Slack && inner.y >= outer.y - Slack && inner.Max().x <= outer.Max().x + Slack &&
         inner.Max().y <= outer.Max().y + Slack;
}

/// No control outside a scrolling list is cut by the screen's edge, the selected tab of every strip is
/// whole, and no guide message covers what a pointer points at, nor any of the `subjects`, nor any of the
/// `areas` of the screen that no node stands for.
void ExpectWhole(Player& player, const std::string& size, const std::string& where,
                 const std::vector<std::string>& subjects = {}, const std::vector<Rect>& areas = {}) {
  const Ui ui = player.Look();
  const Rect screen = Rect::Between(Vec2(0), ScreenOf(size));
  std::vector<UiNode> lists, pointers, bubbles;
  for (const UiNode& node : ui.nodes) {
    if (!node.visible) continue;
    if (node.scroll) lists.push_back(node);
    if (node.path.ends_with("/pointer")) pointers.push_back(node);
    if (node.path.ends_with("Popup/margins/bubble")) bubbles.push_back(node);
    if (std::ranges::any_of(subjects, [&](const std::string& end) { return node.path.ends_with(end); }))
      pointers.push_back(node);
  }
  for (const UiNode& node : ui.nodes) {
    if (!node.visible) continue;
    const auto list = std::ranges::find_if(lists, [&](const UiNode& list) { return node.IsInside(list); });
    const bool listed = list != lists.end();
    if ((node.Has("Button") || node.Has("Toggle")) && !listed) {
      EXPECT_TRUE(Holds(screen, node.rect)) << where << ", " << size << ": " << node.path << " is cut";
    }
    const bool isChosenChip = node.Has("Toggle") && node.on && listed && !list->scroll->vertical;
    if (node.path.ends_with("/selectOn") || isChosenChip) {
      EXPECT_TRUE(Holds(node.clip, node.rect)) << where << ", " << size << ": " << node.path << " is cut";
    }
  }
  for (const UiNode& bubble : bubbles) {
    for (const UiNode& pointer : pointers) {
      EXPECT_TRUE(bubble.rect.Intersection(pointer.rect).IsEmpty())
          << where << ", " << size << ": the message covers " << pointer.path;
    }
    for (const Rect& area : areas) {
      EXPECT_TRUE(bubble.rect.Intersection(area).IsEmpty())
          << where << ", " << size << ": the message covers what it speaks of";
    }
  }
}

/// tools/screenshots.sh names a folder for the README's pictures, which are the phone's; the other sizes
/// go into folders of their own beside them.
void Pose(Player& player, const std::string& size, const std::string& name,
          const std::vector<std::string>& subjects = {}, const std::vector<Rect>& areas = {}) {
  player.ExpectReadable();
  ExpectWhole(player, size, name, subjects, areas);
  if (const char* folder = std::getenv("KESTRAPINE_PICTURES")) {
    const std::filesystem::path base(folder);
    const std::filesystem::path target = size == PhoneSize ? base : base / size;
    std::filesystem::create_directories(target);
    player.Screenshot(target / (name + ".png"));
  }
}

PlayerOptions SizedTo(const std::string& size) {
  return {.arguments = {"--size", size}};
}

Json Homestead() {
  const auto at = [](const std::string& diorama, const char* item, float x, float z) {
    return SavedItem(diorama + "/" + item, {x, PlateTop, z});
  };
  return {{"title", "Forest home"},
          {"items",
           {SavedItem(MediumPlate), at(Harbour, "Cottage", -0.5f, -3), at(Camp, "Maple", -3.6f, -3.4f),
            at(Camp, "Pine", -3.8f, -0.8f), at(Camp, "Birch", 3, -3.6f), at(Camp, "Camper", -2.8f, 2.6f),
            at(Camp, "Campfire", 1.6f, 1.4f), at(Camp, "Guitarist", 1.6f, 0), at(Camp, "Bush", 3.8f, -1.4f),
            at(Camp, "Fox", 3.4f, 2.4f), at(Camp, "Toadstools", 1, 3.8f)}}};
}

using Tour = ScreenSizeJourney;

TEST_P(Tour, LeadsFromTheCatalogueThroughAPuzzleIntoTheEditor) {
  const std::string size = GetParam();
  Player player =
      PlayerInMain({.gems = 120, .save = {{"myDioramas", Json::array({Homestead()})}}}, SizedTo(size));
  TapInCatalogue(player, Harbour);
  WaitForPuzzle(player);
  player.Wait(1);
  Pose(player, size, "puzzleStart");
  OpenTab(player, "B");
  for (const char* piece : {"Cove", "Cottage", "Pine", "Pine", "Fence", "Keeper"}) {
    PlacePiece(player, TargetNamed(player, piece));
    player.Wait(1.5);
  }
  Target oak = TargetNamed(player, "Oak");
  oak.rect.y -= 22;
  Carry(player, oak);
  player.Wait(0.25);
  Pose(player, size, "puzzle");
  player.Release();
  player.Wait(1);

  FinishPuzzle(player);
  player.Wait(4.4);
  Pose(player, size, "show");
  CloseShow(player);
  LeavePuzzle(player);
  WaitForMain(player);
  player.Wait(3);
  Pose(player, size, "catalogue");

  OpenEditor(player);
  player.Wait(2);
  const int cottages = player.Save()["invenItems"][Harbour + "/Cottage"];
  EXPECT_EQ(cottages, 1);
  // On a phone its tab is cut by the edge, and choosing it brings it whole into view.
  if (!player.Sees("content/" + Camp)) player.ScrollTo("dioramaCategoryTabList", "content/" + Camp);
  player.Tap("content/" + Camp);
  player.Wait(1);
  Pose(player, size, "store");
  player.ScrollTo("dioramaCategoryTabList", Harbour);
  player.Tap("content/" + Harbour);
  player.Wait(2);
  Pose(player, size, "editor");
}

// The strip opens at "All", its far end; a tab chosen while the edge cuts it comes whole into view.
TEST_P(Tour, BringsAChosenPuzzleTabWhollyIntoView) {
  const std::string size = GetParam();
  Player player = PlayerInPuzzle(TwilightFair, SizedTo(size));
  player.Wait(1);
  Pose(player, size, "puzzleTabs");
  // A is out of sight on each screen; the strip is dragged until the edge cuts it in half.
  const UiNode first = player.Look().All("tab(A)").front();
  const Vec2 from = first.clip.Center();
  player.Drag(from, from + Vec2(first.clip.x - first.rect.x - first.rect.width / 2, 0));
  const UiNode cut = player.Look().All("tab(A)").front();
  ASSERT_FALSE(Holds(cut.clip, cut.rect)) << "the strip was not dragged so far that the edge cuts tab A";
  player.Tap("tab(A)");
  player.Wait(1);
  Pose(player, size, "puzzleFirstTab");
}

// The first puzzle's message, once the first piece is in, asks for a swipe across the model it stands beside.
TEST_P(Tour, TeachesTheFirstPuzzleClearOfTheModel) {
  const std::string size = GetParam();
  Player player(SizedTo(size));
  WaitForPuzzle(player);
  PlacePiece(player, Targets(player).front());
  player.WaitFor("messageText");
  player.Wait(1);
  Pose(player, size, "turnGuide", {"progressGroup", "itemPanel/tabs"},
       {ToRect(player.Do("pieces")["model"])});
}

TEST_P(Tour, ShowsTheMainScreensAndTheirPopups) {
  const std::string size = GetParam();
  Player player = PlayerInMain({.gems = 120}, SizedTo(size));
  Pose(player, size, "level");
  for (const char* panel : {"shopButton", "contestButton", "myDioramasButton", "catalogueButton"}) {
    player.Tap(panel);
    player.Wait(2);
    Pose(player, size, panel);
  }
  for (const char* popup : {"giftButton", "profileButton", "settingsButton"}) {
    player.Tap(popup);
    player.Wait(1.5);
    Pose(player, size, popup);
    if (popup == std::string("profileButton")) {
      player.Tap("ProfilePopup/card/list/item#12");
      player.Wait(0.4);
      Pose(player, size, "lockedIcon", {"ProfilePopup/card/list"});
      player.Wait(3);
    }
    player.PressBack();
    player.Wait(1);
  }
  // A diorama of a later level points at one of this level's.
  FindInCatalogue(player, "0062_TulipFarm");
  player.Tap(CellOf("0062_TulipFarm"));
  for (int moment = 0; moment < 3; ++moment) {
    player.Wait(0.4);
    Pose(player, size, "lockedDiorama" + std::to_string(moment), {CellOf("0062_TulipFarm")});
  }
  // Once the toast has gone, the list goes to the one to play.
  player.Wait(2);
  Pose(player, size, "lockedDioramaPointed");
}

TEST_P(Tour, ShowsAContestFromItsGuideToItsPodium) {
  const std::string size = GetParam();
  Player newcomer = PlayerInMain({}, SizedTo(size));
  newcomer.Tap("contestButton");
  for (int moment = 0; moment < 5; ++moment) {
    newcomer.Wait(1.2);
    Pose(newcomer, size, "contestGuide" + std::to_string(moment),
         {"voteTabUI/toolbar", "ownEntry/submitButton"});
  }

  Player player = Contestant("Harbour", "", SizedTo(size));
  OpenContests(player);
  EnterContest(player);
  Pose(player, size, "entered");
  OpenEntry(player, "Harbour");
  Pose(player, size, "entry");
  CloseEntry(player);
  CloseOwnContest(player);
  OpenContests(player);
  Pose(player, size, "award");
  player.Tap("ContestAwardPopup/card/buttons/closeButton");
  player.Wait(1);
  Pose(player, size, "awardPicture");
  player.Tap("screenshotUI/controls/backButton");
  CloseEntry(player);
  player.Wait(1);
  Pose(player, size, "podium");
  OpenGiftBox(player);
  Pose(player, size, "gifts");
  player.TapAt(player.Look().Visible("receive").at(0).Center());
  player.Wait(1.5);
  Pose(player, size, "reward");
}

// A guide speaks only on its own screen: leaving the contest in its first message ends the rest.
TEST_P(Tour, EndsTheContestGuideWhenItsScreenIsLeft) {
  const std::string size = GetParam();
  Player player = PlayerInMain({}, SizedTo(size));
  player.Tap("contestButton");
  player.Wait(1.5);
  ASSERT_TRUE(player.Sees("MessagePopup"));
  player.Tap("myDioramasButton");
  player.Wait(1.5);
  Pose(player, size, "guideLeft");
  for (int moment = 0; moment < 8; ++moment) {
    EXPECT_FALSE(player.Sees("MessagePopup")) << player.Text("MessagePopup");
    player.Wait(1.5);
  }
}

TEST_P(Tour, GuidesTheEditorsFirstStepsClearOfWhatTheyPointAt) {
  const std::string size = GetParam();
  Player player = PlayerInMain({.tutorial = 2}, SizedTo(size));
  player.Tap("myDioramasButton");
  for (int moment = 0; moment < 4; ++moment) {
    player.Wait(1.2);
    Pose(player, size, "editorGuide" + std::to_string(moment));
  }
  player.Tap("editButton");
  for (int moment = 0; moment < 4; ++moment) {
    player.Wait(1.2);
    Pose(player, size, "storeGuide" + std::to_string(moment));
  }
  player.Tap("box001");
  player.Wait(1.2);
  Pose(player, size, "liftGuide", {"editPanel"});

  // Lifted, the box sits higher in its ring of buttons.
  const Vec2 arrow = player.WaitFor("moveYButton").Center();
  player.Press(arrow);
  player.MoveTo(arrow + Vec2(0, 40));
  player.Step(30);
  Pose(player, size, "lifted", {"editPanel"});
  player.Release();
  for (int moment = 0; moment < 3; ++moment) {
    player.Wait(1.2);
    Pose(player, size, "doneGuide" + std::to_string(moment));
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, Tour, testing::ValuesIn(ScreenSizes), ScreenSizeName);

}  // namespace
}  // namespace kestrapine
