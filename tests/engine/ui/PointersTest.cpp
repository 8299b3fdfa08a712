/*
 * Sends presses, moves and releases through the pointer system and checks which controls hear
 * them. Listener writes down each call it gets, so a test can compare the exact order, while
 * AddButton counts clicks in a variable of the caller. Points are in window pixels with y upwards,
 * and places are in canvas units, two to a pixel. Where panels overlap, the one added last lies on
 * top.
 */
#include <gmock/gmock.h>

#include "engine/ui/Button.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiGroup.h"
#include "tests/engine/ui/ControlScene.h"

namespace kestrapine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Listener : public Component, public PressHandler, public ClickHandler, public DragHandler {
 public:
  // When set, each drag step also goes to the handlers above this node.
  bool passesDragsOn = false;
  std::vector<std::string> heard;

  void OnPointerDown(PointerEvent&) override { heard.push_back("down"); }
  void OnPointerUp(PointerEvent&) override { heard.push_back("up"); }
  void OnClick(PointerEvent&) override { heard.push_back("click"); }
  void OnBeginDrag(PointerEvent& event) override { Hear("begin", &DragHandler::OnBeginDrag, event); }
  void OnDrag(PointerEvent& event) override { Hear("drag", &DragHandler::OnDrag, event); }
  void OnEndDrag(PointerEvent& event) override { Hear("end", &DragHandler::OnEndDrag, event); }

 private:
  // Notes the call before passing it on, so the record holds even if a parent's handler changes
  // something.
  void Hear(const char* name, Pointers::DragStep step, PointerEvent& event) {
    heard.push_back(name);
    if (passesDragsOn) Pointers::PassToParents(GetNode(), step, event);
  }
};

class PointersTest : public ControlScene {
 protected:
  Button& AddButton(Node& parent, const Place& place, int& clicks) {
    auto& button = AddPanel(parent, place).Add<Button>();
    // The button animates its own node, so its hit area shrinks while it is pressed.
    button.pressedNode = button.GetNode();
    // The counter is held by reference and has to outlive the clicks.
    button.onClick.Connect(&button, [&clicks] { ++clicks; });
    return button;
  }

  int clicks = 0;
};

TEST_F(PointersTest, AClickNeedsItsPressAndReleaseOnTheSameControl) {
  Button& button = AddButton(canvas, Place::Sized(800, 200), clicks);
  AddPanel(button.GetNode(), Place::Sized(100, 100));
  Tap({270, 480});
  EXPECT_EQ(clicks, 1) << "through a child";
  // One drag starts on the button and ends off it, the next does the reverse, and neither may
  // click.
  Drag({270, 480}, {270, 100});
  Drag({270, 100}, {270, 480});
  EXPECT_EQ(clicks, 1);

  // The button spans x 70 to 470, so this press is only two pixels inside its left edge.
  Press({72, 480});
  Wait(0.3);
  EXPECT_FALSE(UiRect::Of(button).ScreenRect().Contains({72, 480})) << "it has shrunk from under the finger";
  Release();
  // The release still clicks, although the button no longer lies under the finger.
  EXPECT_EQ(clicks, 2);
  Wait(0.3);
  EXPECT_NEAR(button.GetNode().LocalScale().x, 1, 1e-5);

  Send(MouseMove{{270, 480}});
  Send(MouseButtonChange{MouseButton::Left, true});
  Send(MouseButtonChange{MouseButton::Left, false});
  EXPECT_EQ(clicks, 3);
}

TEST_F(PointersTest, GroupsSilenceControlsOrLetThePointerThrough) {
  int clicksBelow = 0;
  AddButton(canvas, Place::Fill(), clicksBelow);
  UiGroup& group = UiGroup::Of(UiRect::AddChild(canvas, "group"));
  Button& button = AddButton(group.GetNode(), Place::Fill(), clicks);

  button.SetInteractable(false);
  Tap({270, 480});
  button.SetInteractable(true);
  group.interactable = false;
  Tap({270, 480});
  // A control that is switched off, by itself or by its group, still stops the pointer, so the
  // button below hears nothing either.
  EXPECT_EQ(clicks + clicksBelow, 0);

  group.blocksPointer = false;
  Tap({270, 480});
  EXPECT_EQ(clicksBelow, 1);
}

TEST_F(PointersTest, EachFingerHasItsOwnPress) {
  AddButton(canvas, Place::Top(200), clicks);
  Press({270, 300}, 4);
  Press({270, 900}, 7);
  // Without a finger's number the answer is false even while finger 7 is on the button, so a
  // caller has to name the finger it means.
  EXPECT_FALSE(Pointers::IsOverInterface());
  EXPECT_FALSE(Pointers::IsOverInterface(4));
  EXPECT_TRUE(Pointers::IsOverInterface(7));
  Release(4);
  EXPECT_EQ(clicks, 0);
  Release(7);
  EXPECT_EQ(clicks, 1);
  Step();
  EXPECT_FALSE(Pointers::IsOverInterface()) << "a lifted finger does not hover";
}

TEST_F(PointersTest, ADragGoesToTheNearestHandlerWhichMayPassItOn) {
  auto& outer = AddPanel(canvas).Add<Listener>();
  auto& inner = AddPanel(outer.GetNode()).Add<Listener>();
  Drag({100, 100}, {106, 100}, 2);
  // Six pixels stay below the drag threshold, so the press remains a click. The exchange empties
  // the record for the next part.
  EXPECT_THAT(std::exchange(inner.heard, {}), ElementsAre("down", "up", "click")) << "below the threshold";
  Drag({100, 100}, {200, 100}, 1);
  // One long move gives both the begin and the first drag step. The listener handles its own drag
  // here and still gets a click on release, before the end.
  EXPECT_THAT(std::exchange(inner.heard, {}), ElementsAre("down", "begin", "drag", "up", "click", "end"));
  EXPECT_THAT(outer.heard, IsEmpty());

  inner.passesDragsOn = true;
  Drag({100, 100}, {200, 100}, 1);
  // Once the begin is passed on to the outer handler, the press is given up: "up" comes before the
  // first drag step and no click follows.
  EXPECT_THAT(inner.heard, ElementsAre("down", "begin", "up", "drag", "end"));
  EXPECT_THAT(outer.heard, ElementsAre("begin", "drag", "end"));
}

TEST_F(PointersTest, AHandlerThatGoesAwayInMidDragIsToldOfTheEndOrLeftAlone) {
  auto& hidden = AddPanel(canvas).Add<Listener>();
  // Added second, so it lies on top and takes the first press.
  Node& doomed = AddPanel(canvas).Add<Listener>().GetNode();
  Press({100, 100});
  MoveTo({200, 100});
  doomed.Destroy();
  Step();
  MoveTo({300, 100});
  Release();
  // The rest of the drag is not handed to the panel underneath.
  EXPECT_THAT(hidden.heard, IsEmpty());

  Press({100, 100});
  MoveTo({200, 100});
  hidden.GetNode().SetActive(false);
  MoveTo({300, 100});
  Release();
  // Hiding the node ends its drag first and then its press, so the last move is not heard and
  // there is no click.
  EXPECT_THAT(hidden.heard, ElementsAre("down", "begin", "drag", "end", "up"));
}

TEST_F(PointersTest, AGroupKeepsAtMostOneToggleOn) {
  auto& group = canvas.Add<ToggleGroup>();
  auto& top = AddPanel(canvas, Place::Top(200)).Add<Toggle>();
  auto& bottom = AddPanel(canvas, Place::Bottom(200)).Add<Toggle>();
  std::vector<bool> changes;
  top.onChanged.Connect(&top, [&changes](bool on) { changes.push_back(on); });
  top.group = bottom.group = group;

  Tap(CenterOf(top));
  Tap(CenterOf(top));
  // A second tap does not turn off the toggle that is on in a group.
  EXPECT_TRUE(top.IsOn());
  Tap(CenterOf(bottom));
  EXPECT_THAT(changes, ElementsAre(true, false));

  top.SetInteractable(false);
  // Only the pointer is shut out, and code can still switch the toggle.
  top.SetOn(true);
  EXPECT_FALSE(bottom.IsOn());
  // Code may also leave the whole group off, which a tap could not do.
  top.SetOn(false);
  EXPECT_THAT(changes, ElementsAre(true, false, true, false));
}

}  // namespace
}  // namespace kestrapine
