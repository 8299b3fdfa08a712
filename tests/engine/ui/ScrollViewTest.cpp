/*
 * Checks scrolling and paging by finger, wheel, tween and code on a list nested in a pager. Drags
 * are given in pixels and offsets in canvas units, two to a pixel. DragAndHold removes the speed
 * before the release, whereas a plain Drag leaves some, and ExpectRestAt then waits for the view
 * to settle.
 */
#include <gmock/gmock.h>

#include "engine/ui/Button.h"
#include "engine/ui/Pager.h"
#include "engine/ui/ScrollView.h"
#include "tests/engine/ui/ControlScene.h"

namespace kestrapine {
namespace {

using testing::ElementsAre;

/// A pager of three pages, the first a list that can move by 8000 units and is one big button.
class ScrollViewTest : public ControlScene {
 protected:
  ScrollViewTest() {
    canvas.AddChild("pager", [this](Node& node) {
      UiRect::Of(node);
      pager = node.Add<Pager>();
      pager->content = UiRect::AddChild(node, "pages");
      list = AddPanel(*pager->content).Add<ScrollView>();
      // The view is 1920 high, so the rest of the content is the distance it can move.
      list->content = AddPanel(list->GetNode(), Place::Top(1920 + 8000));
      AddPanel(*pager->content);
      AddPanel(*pager->content);
    });
    list->content->Add<Button>().onClick.Connect(list.Get(), [this] { ++clicks; });
    pager->onPageChanged.Connect(pager.Get(), [this](int page) { pages.push_back(page); });
    // Lets the layout settle before a test touches it.
    Step();
  }

  void DragAndHold(Vec2 from, Vec2 to) {
    Press(from);
    MoveTo(to);
    // With the finger held still, the release starts no glide.
    Wait(0.5);
  }

  void ExpectRestAt(const ScrollView& view, float offset) {
    Wait(4);
    const Vec3 position = view.content->LocalPosition();
    Step();
    // Compares exactly, because a view at rest must not creep by even a fraction in the extra
    // step.
    EXPECT_EQ(view.content->LocalPosition(), position);
    EXPECT_FALSE(view.IsMoving());
    EXPECT_NEAR(view.Offset(), offset, 0.02);
  }

  Ref<Pager> pager;
  Ref<ScrollView> list;
  int clicks = 0;
  std::vector<int> pages;
};

TEST_F(ScrollViewTest, FollowsTheFingerAndGlidesOnOnlyAfterAFlick) {
  DragAndHold({270, 200}, {280, 500});
  Release();
  // The finger moved up 300 pixels, which is 600 units, and its 10 pixels sideways do not turn the
  // page.
  ExpectRestAt(*list, 600);

  Drag({270, 200}, {270, 500});
  Wait(4);
  // The two drags account for 1200 units, and the rest comes from the glide.
  EXPECT_GT(list->Offset(), 2000);
  ExpectRestAt(*list, list->Offset());
  EXPECT_EQ(pager->Offset(), 0);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollViewTest, ATouchStopsAGlideWithoutClicking) {
  Drag({270, 200}, {270, 500});
  Step(5);
  const float offset = list->Offset();
  Tap({270, 200});
  ExpectRestAt(*list, offset);
  EXPECT_EQ(clicks, 0);
  Tap({270, 200});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, EndsGiveAndSpringBack) {
  DragAndHold({270, 800}, {270, 300});
  // The finger pulls 1000 units past the start, but the list gives way by less.
  EXPECT_THAT(list->Offset(), testing::AllOf(testing::Lt(-100), testing::Gt(-600)));
  Release();
  ExpectRestAt(*list, 0);

  list->SetOffset(7000);
  Drag({270, 100}, {270, 500}, 3);
  ExpectRestAt(*list, 8000);

  UiRect::Of(*list->content).SetSizeDelta({0, 500});
  // Content shorter than the view has no room to move.
  ExpectRestAt(*list, 0);
}

TEST_F(ScrollViewTest, WheelNotchesAddUpAndStopAtTheEnd) {
  Send(MouseMove{{270, 480}});
  Send(WheelTurn{-1});
  Send(WheelTurn{-2});
  // Three notches move the list by 180 units each.
  ExpectRestAt(*list, 540);
  Send(WheelTurn{9});
  ExpectRestAt(*list, 0);
}

TEST_F(ScrollViewTest, ATweenOfTheContentWinsOverAGlide) {
  Drag({270, 200}, {270, 500});
  UiRect::Of(*list->content).MoveTo({0, 300}, 0.2f);
  ExpectRestAt(*list, 300);
}

// A slow drag of 300 units out of 1080 falls back, a quick one of 160 turns the page, and a slow
// one of 800 turns it by its length.
TEST_F(ScrollViewTest, ASidewaysDragTurnsThePageWhenItIsLongOrQuick) {
  DragAndHold({400, 400}, {250, 420});
  Release();
  ExpectRestAt(*pager, 0);
  ExpectRestAt(*list, 0);

  Drag({400, 400}, {320, 400}, 4);
  ExpectRestAt(*pager, 1080);
  DragAndHold({500, 400}, {100, 400});
  Release();
  ExpectRestAt(*pager, 2160);
  Drag({500, 400}, {100, 400});
  ExpectRestAt(*pager, 2160);
  pager->GoToPage(-3);
  ExpectRestAt(*pager, 0);
  // Neither the drags that fell back nor the one past the last page are reported, and the page -3
  // becomes 0.
  EXPECT_THAT(pages, ElementsAre(1, 2, 0));
  EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollViewTest, ThePagerKeepsItsPageThroughHidingAndResizing) {
  pager->GoToPage(2);
  Step(2);
  pager->GetNode().SetActive(false);
  pager->GetNode().SetActive(true);
  // Hiding cuts the turn short, so the pager has to reappear at its target and not halfway.
  EXPECT_NEAR(pager->Offset(), 2160, 0.02);

  UiRect::Of(*pager).SetPlace(Place::Left(600));
  ExpectRestAt(*pager, 1200);
  // A page is now 600 units or 300 pixels wide, so its middle is at 150.
  EXPECT_NEAR(CenterOf(*pager->content->Children()[2]).x, 150, 0.02);
}

}  // namespace
}  // namespace kestrapine
