/*
 * Checks where rectangles end up under anchors, stacks, grids, safe areas, masks and groups, and
 * what the pointer hits there. The canvas starts at 1080 by 1920 units on a window of 540 by 960
 * pixels, so a pixel is two units. IsAt takes left, bottom, width and height in canvas units with
 * y upwards, while node positions and hit tests use pixels. Layout groups are read after a Step or
 * an explicit layout update.
 */
#include "engine/core/Screen.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ScreenCover.h"
#include "engine/ui/StackLayout.h"
#include "engine/ui/StateAnimator.h"
#include "engine/ui/UiGroup.h"
#include "tests/engine/ui/CanvasFixture.h"

namespace kestrapine {
namespace {

using UiLayout = CanvasFixture;

TEST_F(UiLayout, PlacesHoldAtOnceAndFollowTheWindow) {
  UiRect& bar = Add(canvas, Place::Top(100, 20).InsetX(40));
  UiRect& corner = Add(bar.GetNode(), Place::At(Align::BottomRight, {60, 50}, {10, 5}).Pivoted({0.5f, 0.5f}));
  // Read without a Step, because a place holds at once. The bar's bottom is 1920 - 20 - 100 =
  // 1800.
  EXPECT_THAT(bar, IsAt(40, 1800, 1000, 100));
  // The offsets point inwards from the bar's corner at (1040, 1800), and the changed pivot does
  // not move the rectangle.
  EXPECT_THAT(corner, IsAt(970, 1805, 60, 50));

  Screen::SetDisplay({.size = {1080, 2400}});
  Step();
  EXPECT_THAT(corner, IsAt(970, 2285, 60, 50));
  // The offsets are those of the lower left and upper right corners from their anchors. The bar
  // now spans x 0 to 1000 and y 2200 to 2400, and its child follows at once.
  bar.SetOffsets({0, -200}, {-80, 0});
  EXPECT_THAT(corner, IsAt(930, 2205, 60, 50));
}

TEST_F(UiLayout, APositionSetOnTheNodeSticksAndBecomesTheAnchoredOne) {
  UiRect& rect = Add(canvas, Place::At(Align::TopLeft, {100, 100}));
  rect.GetNode().SetPosition({100, 860, 0});
  // The position is in pixels: 100 becomes 200 units from the left, and 860 becomes 1720, which is
  // 200 below the top.
  EXPECT_EQ(rect.AnchoredPosition(), Vec2(200, -200));
  Step();
  EXPECT_THAT(rect, IsAt(200, 1620, 100, 100));

  UiRect& otherParent = Add(canvas, Place::Bottom(300));
  rect.GetNode().SetParent(otherParent.GetNode());
  Step();
  // A change of parent keeps the place on screen, although the anchors now refer to another
  // rectangle.
  EXPECT_THAT(rect, IsAt(200, 1620, 100, 100));
}

TEST_F(UiLayout, AWideWindowKeepsThePhonesHeightAndAColumnClearOfTheInsets) {
  auto& safeArea = Add<SafeArea>(canvas, Place::Fill());
  auto& cover = Add<ScreenCover>(safeArea.GetNode(), Place::Fill());
  struct Case {
    Vec2 window;
    Vec2 canvas;
    Rect column;
  };
  // A tall phone keeps the width, a tablet the height; a landscape window shows the tablet's column.
  // Insets of 30 and 15 pixels.
  for (const auto& [window, size, column] : {
           Case{{1080, 2400}, {1080, 2400}, {0, 15, 1080, 2355}},
           Case{{1536, 2048}, {1440, 1920}, {0, 14.0625f, 1440, 1877.8125f}},
           Case{{1280, 720}, {3413.333f, 1920}, {986.667f, 40, 1440, 1800}},
       }) {
    Screen::SetDisplay({.size = {int(window.x), int(window.y)}, .topInset = 30, .bottomInset = 15});
    Step();
    EXPECT_NEAR(Canvas::Size().x, size.x, 0.1f) << window.x;
    EXPECT_NEAR(Canvas::Size().y, size.y, 0.1f) << window.x;
    EXPECT_THAT(safeArea, IsAt(column.x, column.y, column.width, column.height)) << window.x;
    // The cover reaches the canvas edges although its parent is only the inset column.
    EXPECT_THAT(cover, IsAt(0, 0, size.x, size.y)) << window.x;
  }
}

TEST_F(UiLayout, ARowSharesItsRoomAndSkipsWhatIsNotItsToPlace) {
  auto& row = Add<StackLayout>(canvas, Place::Bottom(200), Horizontal, 20);
  row.padding = Insets::All(20);
  row.alignment = Align::Center;
  UiRect& fixed = Add(row.GetNode(), Place::Sized(100, 60));
  Add(row.GetNode(), Place::Sized(100, 60)).GetNode().SetActive(false);
  UiRect& free = Add(row.GetNode(), Place::Fill().OutsideLayout());
  UiRect& third = Add(row.GetNode(), Place::Flexible());
  UiRect& rest = Add(row.GetNode(), Place::Flexible(2));
  Step();
  EXPECT_THAT(fixed, IsAt(20, 70, 100, 60));
  EXPECT_THAT(free, IsAt(0, 0, 1080, 200));
  // The hidden and the free child take neither room nor a gap. Padding leaves 1040, then the fixed
  // 100 and two gaps of 20 leave 900, shared 1 to 2 as 300 and 600.
  EXPECT_THAT(third, IsAt(140, 20, 300, 160));
  EXPECT_THAT(rest, IsAt(460, 20, 600, 160));

  fixed.SetSizeDelta({400, 60});
  UiRect::Of(row).SetSizeDelta({0, 100});
  Step();
  // Now 600 units are left to share, so this one gets 400 and starts at 20 + 400 + 20 + 200 + 20 =
  // 660.
  EXPECT_THAT(rest, IsAt(660, 20, 400, 60));
}

TEST_F(UiLayout, NestedContentSettlesInOneUpdate) {
  auto& column = Add<StackLayout>(canvas, Place::Top(0).FitHeight(), Vertical, 10);
  // A cell width of 0 lets the columns share the room: (1080 - 2 * 30) / 3 = 340.
  auto& grid = Add<GridLayout>(column.GetNode(), Place().FitHeight(), Vec2(0, 100), Vec2(30));
  grid.columns = 3;
  for (int cell = 0; cell < 4; ++cell) Add(grid.GetNode(), {});
  UiRect& lastCell = Add(grid.GetNode(), {});
  auto& label =
      Add<Label>(column.GetNode(), Place().FitHeight(), "one\ntwo", TextStyle{.size = 50, .lineHeight = 2});
  // A single update has to carry heights up from the innermost content: two grid rows give 230,
  // the label 2 * 50 * 2 = 200, and with the gap of 10 the column gets 440.
  Canvases::UpdateLayout();
  EXPECT_THAT(lastCell, IsAt(370, 1690, 340, 100));
  EXPECT_THAT(label, IsAt(0, 1480, 1080, 200));
  EXPECT_THAT(column, IsAt(0, 1480, 1080, 440));

  grid.GetNode().SetActive(false);
  UiRect::Of(column).UpdateLayout();
  EXPECT_THAT(column, IsAt(0, 1720, 1080, 200));
}

TEST_F(UiLayout, AGridWithAMaximumCellWidthTakesMoreColumnsWhenWider) {
  auto& grid = Add<GridLayout>(canvas, Place::Top(0).FitHeight(), Vec2(0, 100), Vec2(40));
  grid.columns = 2;
  grid.maxCellWidth = 520;
  std::vector<UiRect*> cells;
  for (int cell = 0; cell < 3; ++cell) cells.push_back(&Add(grid.GetNode(), {}));
  Step();
  // Two columns fit the limit exactly: (1080 - 40) / 2 = 520.
  EXPECT_THAT(*cells[1], IsAt(560, 1820, 520, 100));
  EXPECT_THAT(*cells[2], IsAt(0, 1680, 520, 100));

  Screen::SetDisplay({.size = {1536, 2048}});
  Step();
  // On 1440 units two columns would be 700 wide, above the limit, so the grid takes three of (1440
  // - 80) / 3 and needs only one row.
  EXPECT_THAT(*cells[2], IsAt(986.667f, 1820, 453.333f, 100));
  EXPECT_THAT(grid, IsAt(0, 1820, 1440, 100));
}

TEST_F(UiLayout, AMovedChildStaysUntilItsSlotChanges) {
  auto& row = Add<StackLayout>(canvas, Place::Bottom(100), Horizontal);
  UiRect& first = Add(row.GetNode(), Place::Width(100));
  UiRect& second = Add(row.GetNode(), Place::Width(100));
  Step();
  second.MoveTo(second.AnchoredPosition() + Vec2(300, 0), 0.1f);
  Wait(0.2);
  // The row has been updated meanwhile but leaves the child alone, as its slot is still at 100.
  EXPECT_THAT(second, IsAt(400, 0, 100, 100));
  first.GetNode().SetActive(false);
  Step();
  EXPECT_THAT(second, IsAt(0, 0, 100, 100));
}

TEST_F(UiLayout, AChildThatIsGivenANewPlaceKeepsItsSlot) {
  auto& row = Add<StackLayout>(canvas, Place::Bottom(100), Horizontal);
  Add(row.GetNode(), Place::Width(100));
  UiRect& second = Add(row.GetNode(), Place::Width(100));
  Step();
  // The first round sets the same width again, so the slot does not change at all and the child
  // must still return to it.
  for (const float width : {100, 250}) {
    second.SetPlace(Place::Width(width));
    Step();
    EXPECT_THAT(second, IsAt(100, 0, width, 100));
  }
}

TEST_F(UiLayout, ThePointerHitsTheTopmostThatMasksAndGroupsLeave) {
  const auto addTarget = [](Node& parent, const Place& place) {
    Image& image = Add<Image>(parent, place, Color::Clear());
    image.takesPointer = true;
    return &image;
  };
  // Created before the ground's canvas, so its place on top comes from the order of 1 and not from
  // the order of creation.
  Node& upperCanvas = AddCanvas(1);
  Image* ground = addTarget(AddCanvas(), Place::Fill());
  Node& window = Add<Mask>(upperCanvas, Place::Bottom(200)).GetNode();
  Image* target = addTarget(window, Place::Bottom(800));
  Add<Image>(upperCanvas, Place::Fill());
  // A flat z scale must not keep the pointer from finding the target.
  window.SetLocalScale({1, 1, 0});
  Step();
  EXPECT_EQ(Canvases::HitTest({50, 50}), target);
  // The target reaches up to 400 pixels, but the mask cuts it off at 100.
  EXPECT_EQ(Canvases::HitTest({50, 150}), ground);

  UiGroup::Of(window).alpha = 0;
  EXPECT_EQ(Canvases::HitTest({50, 50}), target);
  const std::vector<UiElement> elements = Canvases::Elements();
  // The image that ignores the pointer was added last and is last in the list, so the target comes
  // just before it.
  const UiElement& element = elements.at(elements.size() - 2);
  EXPECT_EQ(element.node, &target->GetNode());
  EXPECT_EQ(element.clip, (Rect{0, 0, 540, 100}));
  EXPECT_FALSE(element.IsVisible());

  UiGroup::Of(window).blocksPointer = false;
  EXPECT_EQ(Canvases::HitTest({50, 50}), ground);
}

TEST_F(UiLayout, AnAnimatorPlaysOneStateAtATimeAndItsCopyItsOwn) {
  const auto scaleTo = [](float scale) {
    return [scale](Node& node) { return Tween::Scale(node, Vec3(scale), 0.5f); };
  };
  auto& animator = Add<StateAnimator>(canvas, Place::Fill());
  animator.AddState("Open", scaleTo(2)).AddState("Close", scaleTo(0));
  Node& copy = canvas.AddCopyOf(animator.GetNode());
  Wait(0.3);
  // The state added first starts without a call to Play.
  EXPECT_TRUE(animator.IsIn("Open"));
  EXPECT_GT(animator.GetNode().LocalScale().x, 1.5f);
  animator.Play("Close");
  Wait(0.6);
  EXPECT_EQ(animator.GetNode().LocalScale().x, 0);
  // The copy was not told to close and has had 0.9 seconds for its own half-second tween.
  EXPECT_EQ(copy.LocalScale().x, 2);
}

}  // namespace
}  // namespace kestrapine
