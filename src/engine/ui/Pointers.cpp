/*
 * Keeps a press for each pointer that is down and turns its changes into handler calls. A new
 * press looks up its press, click and drag receivers once, walking up from the node that was hit,
 * and later events go to those, wherever the pointer is. A drag starts beyond a threshold and may
 * cost the press its click. The wheel has no press, so its receiver is looked up whenever it
 * turns.
 */
#include "engine/ui/Pointers.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/Drawable.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextInput.h"

namespace kestrapine {
namespace {

/// In canvas units.
constexpr float DragDistance = 20;

/// The handlers of one kind on one node, as they were when they were found.
template <class Handler>
struct Receiver {
  Ref<Node> node;
  std::vector<Ref<Component>> handlers;

  static Receiver NearestTo(Node* start) {
    for (Node* node = start; node; node = node->Parent()) {
      Receiver found{.node = node};
      for (const auto& component : node->Components()) {
        if (dynamic_cast<Handler*>(component.get()) && component->IsActiveAndEnabled()) {
          found.handlers.emplace_back(component.get());
        }
      }
      if (!found.handlers.empty()) return found;
    }
    return {};
  }

  void Send(void (Handler::*step)(PointerEvent&), PointerEvent& event) const {
    for (const Ref<Component>& handler : handlers) {
      // The list dates from the lookup, so a handler may be gone by now. Whether it is still
      // enabled is not asked, so one that was switched off still hears of the end.
      if (handler) LogExceptions([&] { (dynamic_cast<Handler&>(*handler).*step)(event); });
    }
  }
};

struct Press {
  PointerEvent event;
  Receiver<PressHandler> pressed;
  Receiver<ClickHandler> clicked;
  Receiver<DragHandler> dragged;
  bool isDragging = false;
};

std::map<int, Press> presses;

/// True when one of them was gliding fast.
bool CatchScrollViews(const Node* node) {
  bool caught = false;
  for (; node; node = node->Parent()) {
    // Goes on after a catch, so that nested views all stop.
    if (auto* view = node->Get<ScrollView>()) caught |= view->Catch();
  }
  return caught;
}

void Lift(Press& press) {
  // Emptied before sending, so a press that a drag has already lifted gets no second OnPointerUp
  // at its release.
  std::exchange(press.pressed, {}).Send(&PressHandler::OnPointerUp, press.event);
}

void BeginDrag(Press& press) {
  press.isDragging = true;
  // The whole way since the press shows the drag's direction better than one frame's step. The
  // first OnDrag carries it too.
  press.event.delta = press.event.position - press.event.pressPosition;
  if (press.dragged.node != press.clicked.node) press.event.canClick = false;
  press.dragged.Send(&DragHandler::OnBeginDrag, press.event);

  // A node with press and drag handlers stays pressed if no click handler was found, as it had no
  // click to lose.
  const bool lostClick = press.clicked.node && !press.event.canClick;
  if (lostClick || press.dragged.node != press.pressed.node) Lift(press);
}

void EndDrag(Press& press) {
  const auto dragged = std::exchange(press.dragged, {});
  // OnEndDrag is sent only if the drag had begun. The receiver is dropped either way, so this
  // press cannot start another drag.
  if (std::exchange(press.isDragging, false)) dragged.Send(&DragHandler::OnEndDrag, press.event);
}

void Move(Press& press, Vec2 position) {
  PointerEvent& event = press.event;
  event.delta = position - std::exchange(event.position, position);
  if (press.dragged.node && !press.dragged.node->IsActiveInHierarchy()) EndDrag(press);
  if (!press.dragged.node || event.delta == Vec2(0)) return;

  if (!press.isDragging) {
    // Measured from the press, so slow steps add up. At a scale factor of 2, the drag begins 40
    // pixels away.
    if (glm::distance(position, event.pressPosition) < Pointers::DragThreshold()) return;
    BeginDrag(press);
  }
  press.dragged.Send(&DragHandler::OnDrag, event);
}

Press Begin(int pointerId, Vec2 position) {
  const Ref<Node> hit = Pointers::NodeAt(position);
  TextInput::EndEditOutside(hit.Get());

  Press press;
  press.event = {.pointerId = pointerId, .position = position, .pressPosition = position};
  press.dragged = Receiver<DragHandler>::NearestTo(hit.Get());
  // The drag receiver is already set, so the finger can scroll on, but the empty press and click
  // receivers keep the touch from pressing anything.
  if (CatchScrollViews(hit.Get())) return press;

  press.pressed = Receiver<PressHandler>::NearestTo(hit.Get());
  press.clicked = Receiver<ClickHandler>::NearestTo(hit.Get());
  press.pressed.Send(&PressHandler::OnPointerDown, press.event);
  return press;
}

void Release(Press& press) {
  Lift(press);
  // Looked up after the lift, so it sees what OnPointerUp changed. Sliding off a node and back
  // still clicks, unless a drag took the click.
  const auto under = Receiver<ClickHandler>::NearestTo(Pointers::NodeAt(press.event.position));
  if (press.event.canClick && press.clicked.node == under.node)
    press.clicked.Send(&ClickHandler::OnClick, press.event);
  EndDrag(press);
}

void Follow(int pointerId, Vec2 position, bool isDown, bool cameDown) {
  if (cameDown) {
    // Nothing else happens in this frame. A mouse button that went down and up within it is
    // released in the next one.
    presses[pointerId] = Begin(pointerId, position);
    return;
  }
  const auto press = presses.find(pointerId);
  if (press == presses.end()) return;
  Move(press->second, position);
  // Taken out of the map first, so IsDown is already false while the last handlers run.
  if (!isDown) Release(presses.extract(press).mapped());
}

void FollowMouse() {
  if (!Input::IsTouchSupported()) {
    Follow(PointerEvent::Mouse, Input::Pointer(), Input::IsHeld(MouseButton::Left),
           Input::WasPressed(MouseButton::Left));
    return;
  }
  // Fingers have taken the pointer and its button over.
  if (auto press = presses.extract(PointerEvent::Mouse)) {
    // The mouse press still gets its OnPointerUp and OnEndDrag, but no click.
    press.mapped().event.canClick = false;
    Release(press.mapped());
  }
}

void TurnWheel() {
  if (Input::Wheel() == 0) return;
  PointerEvent event{.position = Input::Pointer(), .wheel = Input::Wheel()};
  Receiver<WheelHandler>::NearestTo(Pointers::NodeAt(event.position)).Send(&WheelHandler::OnWheel, event);
}

}  // namespace

void Pointers::Dispatch() {
  for (const Touch& touch : Input::Touches()) {
    Follow(touch.id, touch.position, touch.phase != TouchPhase::Ended, touch.phase == TouchPhase::Began);
  }
  FollowMouse();
  TurnWheel();
}

Node* Pointers::NodeAt(Vec2 screenPoint) {
  const Drawable* hit = Canvases::HitTest(screenPoint);
  return hit ? &hit->GetNode() : nullptr;
}

bool Pointers::IsOverInterface() {
  if (!Input::IsTouchSupported()) return NodeAt(Input::Pointer());
  return !Input::Touches().empty() && NodeAt(Input::Touches().front().position);
}

bool Pointers::IsOverInterface(int fingerId) {
  return std::ranges::any_of(Input::Touches(), [fingerId](const Touch& touch) {
    return touch.id == fingerId && NodeAt(touch.position);
  });
}

bool Pointers::IsDown(int pointerId) {
  return presses.contains(pointerId);
}

void Pointers::PassToParents(const Node& node, DragStep step, PointerEvent& event) {
  // When this happens in OnBeginDrag, BeginDrag reads the flag right afterwards and lifts the
  // press.
  event.canClick = false;
  // Starts at the parent, since a search from the node itself could find the calling handler
  // again.
  Receiver<DragHandler>::NearestTo(node.Parent()).Send(step, event);
}

bool Pointers::HasDragHandlerAbove(const Node& node) {
  return Receiver<DragHandler>::NearestTo(node.Parent()).node != nullptr;
}

float Pointers::DragThreshold() {
  return DragDistance * Canvas::ScaleFactor();
}

}  // namespace kestrapine
