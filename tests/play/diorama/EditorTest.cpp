/*
 * Plays the diorama editor as a user would: the tutorial, buying and placing objects, moving,
 * turning and scaling them, framing the thumbnail, and changing slots. Most tests start from a
 * prepared save, act through the buttons, and then compare three views of the result: what the
 * game shows, what the save holds, and the thumbnail file. Objects are addressed by their index in
 * the shown diorama, where the ground comes first until it is replaced. An item is either placed
 * or in the inventory, and the tests check that their sum survives placing, removing and
 * restarting.
 */
#include <functional>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/core/Files.h"
#include "engine/render/Picture.h"
#include "tests/play/steps/EditorSteps.h"

namespace kestrapine {
namespace {

const std::string Basics = "b0000_basic";
const std::string Homework = "0055_VacationHomeWork";
const std::string Desk = Homework + "/Desk";

// The order gives the indices used below: the plate is 0 and the boxes are 1 and 2. The boxes
// stand on the plate at opposite corners, so a tap can pick out either.
Json PlateAndTwoBoxes() {
  return {SavedItem(MediumPlate), SavedItem(BasicBox, {3, PlateTop, -3}),
          SavedItem(BasicBox, {-3, PlateTop, 3})};
}

// Opens the first of two slots. The second holds a single plate, so an edit that ends up in the
// wrong slot shows in its item count. The 20 gems are enough for four boxes at 5 each.
Player PlayerInEditor(Json items, Json inventory = Json::object(), PlayerOptions options = {}) {
  const Json slots =
      Json::array({SavedSlot(std::move(items)), SavedSlot(Json::array({SavedItem(MediumPlate)}))});
  Player player =
      PlayerInMain({.gems = 20, .save = {{"myDioramas", slots}, {"invenItems", inventory}}}, options);
  OpenEditor(player);
  return player;
}

// Read from the save and not from the screen, so it tells whether an edit has been stored.
Json SavedItems(Player& player, int slot = 0) {
  return player.Save()["myDioramas"][slot]["items"];
}

// Counts only the copies lying in the inventory. An item without an entry counts as 0.
int Owned(Player& player, const std::string& key) {
  return player.Save()["invenItems"].value(key, 0);
}

// Placing or removing an item moves it between the inventory and a slot, so this sum must not
// change.
int OwnedAndPlaced(Player& player, const std::string& key) {
  return ItemTotals(player.Save())[key];
}

Picture Thumbnail(Player& player, int slot = 0) {
  return Picture::FromFileBytes(
      Files::Read(player.DataFolder() / "images" / fmt::format("mydiorama{}.png", slot)));
}

// Taps the middle of the object's outline on the screen, so nothing else may lie in front of that
// point.
void Select(Player& player, int index) {
  player.TapAt(ToRect(ShownItem(player, index)["rect"]).Center());
}

Vec3 PositionOf(Player& player, int index) {
  return ToVec3(ShownItem(player, index)["position"]);
}

// Rotations are compared as quaternions, because different Euler angles can stand for the same
// rotation.
Quat RotationOf(Player& player, int index) {
  return FromEuler(ToVec3(ShownItem(player, index)["rotation"]));
}

int SeenWalls(Player& player) {
  const Json walls = player.Do("diorama")["walls"];
  return std::count(walls.begin(), walls.end(), true);
}

// The part of the inner rectangle that lies within the outer one must have its full size, give or
// take less than one unit.
bool Holds(const Rect& outer, const Rect& inner) {
  return glm::distance(outer.Intersection(inner).Size(), inner.Size()) < 1;
}

TEST(Editor, TheTutorialAllowsOneThingAtATimeAndIsNotRepeated) {
  Player player = PlayerInMain({.gems = 50, .tutorial = 2});
  player.Tap("myDioramasButton");
  EXPECT_FALSE(player.WaitFor("saveSlotButton").interactable);
  EXPECT_TRUE(player.Sees("editButton/pointer"));

  player.Tap("editButton");
  player.WaitFor("box001/pointer");
  EXPECT_FALSE(player.Sees("backButton") || player.Sees("slotButton"));
  // Sent as bare commands to controls that the tutorial holds back; the taps must have no effect,
  // so no purchase popup may open.
  for (const char* other : {"plate_l", "placedTab", "byCategoryButton", "0055_VacationHomeWork"})
    player.Do(std::string("tap ") + other);
  EXPECT_FALSE(player.Sees("BuyItemPopup"));

  player.Tap("box001");
  for (const char* other : {"removeButton", "storeTab", "thumbnailButton"})
    player.Do(std::string("tap ") + other);
  Deselect(player);
  // Neither deselecting nor dragging sideways is allowed at this point: the box stays selected and
  // its x stays 0.
  Hold(player, "moveXZButton", {60, 0});
  EXPECT_EQ(PositionOf(player, 1).x, 0);

  const Vec2 arrow = player.WaitFor("moveYButton").Center();
  player.Press(arrow);
  player.MoveTo(arrow + Vec2(0, 40));
  // The arrow has to be held for a while. After 28 steps the back button is still hidden, and one
  // more step brings it out, while the finger is still down.
  player.Step(28);
  EXPECT_FALSE(player.Sees("backButton"));
  player.Step();
  player.Release();
  EXPECT_TRUE(player.Sees("backButton/pointer"));

  player.Tap("backButton");
  EXPECT_TRUE(player.WaitFor("saveSlotButton").interactable);
  player.KillAndStartAgain();
  WaitForMain(player);
  OpenEditor(player);
  EXPECT_FALSE(player.Sees("pointer"));
  // The lifted box was saved by leaving the editor, so it hangs above the plate even after the
  // game was killed.
  EXPECT_GT(PositionOf(player, 1).y, PlateTop + 0.5f);
  EXPECT_EQ(OwnedAndPlaced(player, BasicBox), 1);
}

TEST(Editor, ALeftTutorialLeavesNothingBehindAndStartsOver) {
  Player player = PlayerInMain({.tutorial = 2});
  OpenEditor(player);
  player.Wait(6);
  player.PressBack();
  EXPECT_TRUE(player.Sees("editButton/pointer"));

  player.Tap("catalogueButton");
  player.Wait(3.5);
  // A hint that was due in the abandoned tutorial must not pop up on another screen.
  EXPECT_FALSE(player.Sees("MessagePopup"));
  OpenEditor(player);
  // The box that the tutorial gives is there once, not once more for the second start, and a
  // single pointer leads the way.
  EXPECT_EQ(player.Text("box001/footer"), "x1");
  EXPECT_EQ(player.Look().Visible("pointer").size(), 1);
}

TEST(Editor, WhatIsBoughtBuiltNamedAndFramedIsThereAfterARestart) {
  Player player = PlayerInMain({.gems = 130, .save = {{"invenItems", {{Desk, 1}}}}});
  OpenEditor(player);
  BuyInStore(player, Basics, "box001", 3);
  EXPECT_EQ(Owned(player, BasicBox), 3);
  // The two boxes are dragged to either side, which leaves the middle free for the desk. The total
  // stays 3 while the copies in the inventory go down to one.
  for (const float side : {-150, 150}) {
    TapInStore(player, Basics, "box001");
    Hold(player, "moveXZButton", {side, 0});
    EXPECT_EQ(OwnedAndPlaced(player, BasicBox), 3);
  }
  EXPECT_EQ(player.Text("box001/footer"), "x1");
  TapInStore(player, Homework, "Desk");
  // The desk is item 3, after the plate and two boxes. It stands on the plate and not on top of a
  // box.
  EXPECT_NEAR(PositionOf(player, 3).y, PlateTop, 0.02);
  EXPECT_EQ(player.Text("itemCountText"), "4/100");

  for (const std::string& name : {"Light_" + Homework, "Back_" + Homework}) {
    BuyInStore(player, Homework, name);
    TapInStore(player, Homework, name);
    // A light or backdrop in use stays in the inventory, unlike an object, which leaves it when
    // placed.
    EXPECT_EQ(Owned(player, name), 1);
  }
  player.Tap("titleInput");
  player.Do("key end");
  // More than a short title such as "Untitled" has letters, so the field is empty before the new
  // name is typed.
  for (int letter = 0; letter < 12; ++letter) player.Do("key backspace");
  player.Type("나의 작은 섬");
  player.PressEnter();

  const Picture unframed = Thumbnail(player);
  const Vec2 sky = Sky(player);
  player.Tap("thumbnailButton");
  player.Drag(sky, sky + Vec2(120, 0));
  player.Tap("confirmButton");
  // Framing must write a new file, so the picture taken before it has to differ.
  EXPECT_NE(Thumbnail(player), unframed);
  EXPECT_EQ(Thumbnail(player).Size(), IVec2(256));
  // The state to be found again after the restart, camera included.
  const Json built = player.Do("diorama");

  player.Tap("slotButton");
  // The first pass pays 100 gems to unlock slot 1, and slot 2 appears as the next one to buy. The
  // second pass tries that with only 5 gems left and gets the alert. In both cases the button of
  // slot 2 must lie within the card.
  for (const char* outcome : {"slot2", "AlertPopup"}) {
    player.Tap(player.Sees("slot2") ? "slot2" : "slot1");
    player.Tap("UnlockMyDioramaSlotPopup/card/buttons/confirmButton");
    player.WaitUntilGone("UnlockMyDioramaSlotPopup");
    EXPECT_TRUE(player.Sees(outcome));
    EXPECT_TRUE(Holds(player.Look()["MyDioramaSlotPopup/card"].rect, player.Look()["slot2"].rect));
  }

  player.KillAndStartAgain();
  WaitForMain(player);
  // Three boxes, a light and a backdrop at 5 gems each make 25, and the slot costs 100, so 5 of
  // the 130 are left.
  EXPECT_EQ(ShownGems(player), 130 - 5 * 5 - 100);
  EXPECT_EQ(player.Save()["myDioramas"].size(), 2);
  EXPECT_EQ(OwnedAndPlaced(player, BasicBox), 3);
  EXPECT_EQ(OwnedAndPlaced(player, Desk), 1);
  player.Tap("myDioramasButton");
  EXPECT_EQ(player.Text("MyDioramaMainUI/controls/title"), "나의 작은 섬");
  const Json shown = player.Do("diorama");
  EXPECT_EQ(shown["light"], "Light_" + Homework);
  EXPECT_EQ(shown["backdrop"], "Back_" + Homework);
  // Positions and angles may differ by less than 0.01, as they have been written to the save and
  // read back.
  const auto expectAlike = [](const Json& a, const Json& b) {
    for (const char* field : {"position", "rotation"})
      EXPECT_LT(glm::distance(ToVec3(a[field]), ToVec3(b[field])), 0.01) << a << b;
  };
  expectAlike(shown["camera"], built["camera"]);
  ASSERT_EQ(shown["items"].size(), 4);
  for (int item = 0; item < 4; ++item) expectAlike(shown["items"][item], built["items"][item]);

  player.PressBack();
  EXPECT_TRUE(player.Sees("homeListUI"));
}

TEST(Editor, ATitleIsKeptWhenTheBackKeyPutsTheKeyboardAway) {
  Player player = PlayerInEditor(PlateAndTwoBoxes());
  player.Tap("titleInput");
  player.Do("key end");
  player.Type(" isle");
  player.Do("key back");
  // The back key only closes the keyboard here. The title must reach the save without Enter being
  // pressed.
  player.Step(3);
  EXPECT_EQ(player.Save()["myDioramas"][0]["title"], "Untitled isle");
}

TEST(Editor, EachHoldButtonDoesItsOwnThing) {
  Player player = PlayerInEditor(PlateAndTwoBoxes());
  Select(player, 1);
  // Looked up anew at each call, since the object moves with every button.
  const auto point = [&] { return Vec2(ToVec3(ShownItem(player, 1)["point"])); };
  const Vec2 start = point();
  Hold(player, "moveXZButton", {130, 20});
  // The object follows the finger on the screen by the same distance, while its height in the
  // diorama stays that of the plate's top.
  EXPECT_LT(glm::distance(point(), start + Vec2(130, 20)), 0.5);
  const Vec3 moved = PositionOf(player, 1);
  EXPECT_FLOAT_EQ(moved.y, PlateTop);

  Hold(player, "moveYButton", {25, 40});
  // Only the upright part of the hold counts: 20 from the move before and 40 now make 60, and the
  // 25 to the side are ignored.
  EXPECT_LT(glm::distance(point(), start + Vec2(130, 60)), 0.5);
  EXPECT_EQ(PositionOf(player, 1) * Vec3(1, 0, 1), moved * Vec3(1, 0, 1));

  // Two of the turns go about the camera's own axes, so the camera's rotation is needed to say
  // what they should do. It stays the same throughout, and reading it once is enough.
  const Quat view = FromEuler(ToVec3(player.Do("diorama")["camera"]["rotation"]));
  // One unit of the finger is one degree. The first and the last button take the 40 to the side,
  // the middle one the 24 up or down.
  const std::pair<const char*, Quat> turns[]{{"rotateXButton", AngleAxis(-40, AxisUp)},
                                             {"rotateYButton", AngleAxis(24, view * AxisRight)},
                                             {"rotateZButton", AngleAxis(-40, view * AxisForward)}};
  for (const auto& [button, turn] : turns) {
    const Quat before = RotationOf(player, 1);
    Hold(player, button, {40, 24});
    // The turn is multiplied from the left, because it is made about axes of the world and not of
    // the object, which has been turned already.
    EXPECT_LT(AngleBetween(RotationOf(player, 1), turn * before), 0.5) << button;
  }
  // The holds build on each other: 30 units scale to 1.5, then 200 more run into the upper limit
  // of 3, and 300 back into the lower limit of 0.2.
  for (const auto& [way, scale] : {std::pair(30, 1.5), {200, 3}, {-300, 0.2}}) {
    Hold(player, "scaleButton", {0, way});
    EXPECT_NEAR(ToVec3(ShownItem(player, 1)["scale"]).x, scale, 0.01);
  }
}

TEST(Editor, ThePlateIsWholeAboveTheSheetAndTheButtonsFollowTheFingerButStayInReach) {
  // Upright, tall, tablet and landscape screens, as the view area has another shape on each.
  for (const char* size : {"540x960", "540x1200", "768x1024", "1280x720"}) {
    SCOPED_TRACE(size);
    Player player = PlayerInEditor(PlateAndTwoBoxes(), Json::object(), {.arguments = {"--size", size}});
    const Rect area = player.Look()["viewArea"].rect;
    const Rect plate = ToRect(ShownItem(player, 0)["rect"]);
    EXPECT_GE(plate.y, area.y);
    EXPECT_LE(plate.Max().y, area.Max().y);

    Select(player, 1);
    // Goes to two opposite corners of the view area, one unit inside. While held, the button stays
    // under the finger; a second after the release, the whole panel has to be back within the
    // area.
    for (const Vec2 corner : {area.Min() + 1.0f, area.Max() - 1.0f}) {
      player.Press(player.WaitFor("moveXZButton").Center());
      player.MoveTo(corner);
      EXPECT_TRUE(player.Look()["moveXZButton"].rect.Contains(corner));
      player.Release();
      player.Wait(1);
      EXPECT_TRUE(Holds(area, player.Look()["editPanel"].rect));
    }
  }
}

TEST(Editor, RemovingGivesTheItemBackAndTakesItOutOfTheThumbnail) {
  Player player = PlayerInEditor(Json::array({SavedItem(MediumPlate)}), {{BasicBox, 1}, {"Back_default", 1}});
  // The backdrop is put up before the first picture is taken, so that only the box can make the
  // thumbnails differ.
  TapInStore(player, Basics, "Back_default");
  const Picture bare = Thumbnail(player);
  TapInStore(player, Basics, "box001");
  EXPECT_NE(Thumbnail(player), bare);

  player.Tap("removeButton");
  // The picture without the box must come out the same as before, so drawing the same diorama
  // twice has to give equal pixels.
  EXPECT_EQ(Thumbnail(player), bare);
  EXPECT_EQ(SavedItems(player).size(), 1);
  EXPECT_EQ(player.Text("box001/footer"), "x1");
  EXPECT_FALSE(player.Sees("editPanel"));
}

TEST(Editor, APuzzlesGroundReplacesThePlateAndThingsLandOnItThroughAnEffect) {
  const Json items = {SavedItem(MediumPlate), SavedItem("0056_AutumnCamp/FallingLeaves", {0, 6, 0})};
  Player player = PlayerInEditor(items, {{BasicBox, 1}, {Homework + "/Floor", 1}});
  TapInStore(player, Homework, "Floor");
  // The plate goes back to the inventory when another ground takes its place.
  EXPECT_EQ(Owned(player, MediumPlate), 1);
  TapInStore(player, Basics, "box001");
  // The plate is gone and the floor was added at the end, so the leaves are item 0, the floor 1
  // and the box 2. The box lands near the floor's height and not on the leaves, which hang at 6.
  EXPECT_NEAR(PositionOf(player, 2).y, PositionOf(player, 1).y, 0.3);
}

TEST(Editor, ADeepGroundHasItsSurfaceWhereThePlateHadIt) {
  const std::string castle = "0066_SkyCastle";
  Player player = PlayerInMain({.level = 5, .save = {{"invenItems", {{castle + "/Island", 1}}}}});
  OpenEditor(player);
  TapInStore(player, castle, "Island");
  // The island takes the plate's place as item 0, and its position is the height at which objects
  // stood on the plate.
  EXPECT_NEAR(PositionOf(player, 0).y, PlateTop, 1e-3);
}

TEST(Editor, AnObjectAtTheEdgeShowsTheWallUntilItLeavesOrIsRemoved) {
  Player player = PlayerInEditor(Json::array({SavedItem(MediumPlate)}), {{BasicBox, 1}});
  // From low down, a short drag carries an object far over the ground.
  const Vec2 sky = Sky(player) - Vec2(0, 150);
  // The drag down tips the camera towards its lowest angle.
  player.Drag(sky, sky + Vec2(40, 140));
  TapInStore(player, Basics, "box001");
  EXPECT_EQ(SeenWalls(player), 0);

  const Vec2 button = player.WaitFor("moveXZButton").Center();
  player.Press(button);
  // Goes out to the edge, back and out again within one hold, so the wall and the warning must
  // follow the object and not just the first contact.
  for (const bool isAtEdge : {true, false, true}) {
    player.MoveTo(button + Vec2(0, isAtEdge ? 300 : 10));
    player.Step(2);
    EXPECT_EQ(SeenWalls(player) > 0, isAtEdge);
    EXPECT_EQ(ShownItem(player, 1)["warned"], isAtEdge);
  }
  player.Release();
  // The drag would carry the box further, but it stops at 150 from the middle and stays there
  // after the release.
  EXPECT_EQ(PositionOf(player, 1).x, -150);

  player.Tap("removeButton");
  EXPECT_EQ(SeenWalls(player), 0);
}

TEST(Editor, AnOpenEditIsSavedToItsOwnSlotWhateverEndsIt) {
  // Each way to leave an edit must store it without a further step by the player. Those that
  // restart the game or change the slot are the likeliest to lose it or to write it elsewhere.
  const std::pair<const char*, std::function<void(Player&)>> endings[]{
      {"the sky", Deselect},
      {"another object", [](Player& player) { Select(player, 2); }},
      {"pausing", [](Player& player) { player.Do("pause"); }},
      {"quitting", [](Player& player) { player.QuitAndStartAgain(); }},
      {"the back key", [](Player& player) { player.PressBack(); }},
      {"another slot", [](Player& player) {
         player.Tap("slotButton");
         ChooseSlot(player, 1);
         // Changing the slot builds a new diorama, which has its six walls and the single plate of
         // the second slot.
         EXPECT_EQ(player.Do("diorama")["walls"].size(), 6);
         EXPECT_EQ(player.Text("itemCountText"), "1/100");
       }}};
  for (const auto& [name, end] : endings) {
    SCOPED_TRACE(name);
    Player player = PlayerInEditor(PlateAndTwoBoxes());
    Select(player, 1);
    Hold(player, "moveYButton", {0, 50});
    // The height is read before the edit ends, so it can be compared with the save even when the
    // ending restarts the game.
    const float height = PositionOf(player, 1).y;
    end(player);
    EXPECT_NEAR(SavedItems(player)[1]["position"]["y"].get<float>(), height, 1e-3);
    // The second slot still holds its plate alone, so the edit did not spill over into it.
    EXPECT_EQ(SavedItems(player, 1).size(), 1);
  }
}

TEST(Editor, ThePlacedListSelectsObjectsOfAKindInTurnAndIsTheWayToThePlate) {
  Player player = PlayerInEditor(PlateAndTwoBoxes());
  Select(player, 0);
  // A tap on the plate in the view selects nothing; it can only be chosen in the list.
  EXPECT_FALSE(player.Sees("editPanel"));

  player.Tap("placedTab");
  EXPECT_EQ(player.Look().Texts("placedItemList"), (std::vector<std::string>{"x1", "x2"}));
  // Tapping the same row goes from one box to the other and round to the first. The move button
  // sits at the selected object, and its x tells which one that is.
  for (const int index : {1, 2, 1}) {
    player.Tap("box001");
    player.Wait(0.3);
    EXPECT_NEAR(player.Look()["moveXZButton"].Center().x, ShownItem(player, index)["point"][0].get<float>(),
                1);
  }
  player.Tap("plate_m");
  player.Wait(0.3);
  EXPECT_TRUE(player.Sees("scaleButton"));
  // The plate can be scaled and removed but not moved.
  EXPECT_FALSE(player.Sees("moveXZButton"));
  player.Tap("removeButton");
  EXPECT_EQ(player.Look().Texts("placedItemList"), std::vector<std::string>{"x2"});
}

TEST(Editor, AFullSlotTakesOnlyAnotherPlateAndKeepsWhatCannotBeBuilt) {
  // The save holds 101 items, but the statue belongs to no known set and is not built. The plate
  // and the 99 boxes make up the full 100.
  Json items = {SavedItem("gone/Statue"), SavedItem(MediumPlate)};
  for (int box = 1; box < 100; ++box) items.push_back(SavedItem(BasicBox, {3, PlateTop, 3}));
  Player player = PlayerInEditor(items, {{BasicBox, 1}, {MediumPlate, 1}, {"b0000_basic/plate_l", 1}});
  // The statue that cannot be built is reported as an error when the editor opens.
  EXPECT_FALSE(player.TakeErrors().empty());

  // Changing one plate for another leaves the count as it is, so a full slot allows it without an
  // alert. The box after it is refused.
  TapInStore(player, Basics, "plate_m");
  EXPECT_FALSE(player.Sees("editPanel") || player.Sees("AlertPopup"));
  TapInStore(player, Basics, "box001");
  player.Tap("AlertPopup/card/buttons/closeButton");
  player.WaitUntilGone("AlertPopup");
  TapInStore(player, Basics, "plate_l");

  EXPECT_EQ(player.Text("itemCountText"), "100/100");
  // The old plate left the list and the large one was added at its end, behind the 99 boxes at 0
  // to 98.
  EXPECT_NEAR(PositionOf(player, 99).y, 0, 1e-3);
  // The spare plate was exchanged for the placed one, which leaves one spare, and the large plate
  // then sent back the other.
  EXPECT_EQ(Owned(player, MediumPlate), 2);
  EXPECT_EQ(OwnedAndPlaced(player, BasicBox), 100);
  // What cannot be shown stays in the save, so it is not lost when the slot is written again.
  EXPECT_EQ(OwnedAndPlaced(player, "gone/Statue"), 1);
}

TEST(Editor, TheStoreCountsRoundRefusesTooFewGemsAndKeepsUnfinishedPuzzlesLocked) {
  Player player = PlayerInEditor(PlateAndTwoBoxes());
  TapInStore(player, Basics, "box001");
  // The count starts at 1, and one step down goes round to 9. Nine boxes cost 45 gems, more than
  // the 20 there are.
  player.Tap("leftButton");
  EXPECT_EQ(player.Text("count/countText"), "x9");
  EXPECT_EQ(player.Text("confirmButton"), "45");
  player.Tap("confirmButton");
  player.Tap("AlertPopup/card/buttons/closeButton");
  player.WaitUntilGone("AlertPopup");
  // The refused purchase leaves no box in the inventory, and the price under it is still that of
  // one.
  EXPECT_EQ(player.Look().Texts("box001"), (std::vector<std::string>{"x0", "5"}));

  for (const char* control : {"byCategoryButton", "Building", "Structure"}) player.Tap(control);
  player.ScrollTo("shopItemList", "Pier");
  player.Tap("Pier");
  // A piece of a puzzle that is not finished shows a lock, and a tap on it must not open the
  // purchase.
  EXPECT_TRUE(player.Sees("Pier/footer/lockIcon"));
  EXPECT_FALSE(player.Sees("BuyItemPopup"));
  player.Tap("Light");
  // Lights have no second row of categories, so the one opened for the buildings has to go.
  EXPECT_FALSE(player.Sees("subCategoryTabList"));
  player.Tap("Light_" + Homework);
  player.WaitFor("BuyItemPopup/card");
  // A light is sold singly, so its popup has no arrows to change the count.
  EXPECT_FALSE(player.Sees("leftButton"));
}

}  // namespace
}  // namespace kestrapine
