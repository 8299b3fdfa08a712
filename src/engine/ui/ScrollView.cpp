#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"

namespace kestrapine {
namespace {

// Lengths are canvas units, and speeds those per second.
constexpr float WheelStep = 180;
constexpr float MaxSpeed = 9000;
/// Above it, a touch is meant to stop the content and not to choose what happens to be under it.
constexpr float CatchSpeed = 300;
constexpr float RestSpeed = 20;
constexpr float RestDistance = 0.5f;
/// Offsets closer than this differ only by rounding.
constexpr float Tolerance = 0.02f;

/// The share of its speed that a glide keeps after a second.
constexpr float Inertia = 0.1f;
/// Per second: how fast the measured speed follows the finger's, and the spring closes its gap.
constexpr float SpeedResponse = 24;
constexpr float SpringRate = 18;
/// The share of a pull beyond an end that the content follows at first.
constexpr float Give = 0.55f;

/// How far a pull beyond an end takes the content: less and less, and never a whole viewport.
float Stretch(float pull, float viewport) {
  return viewport * Give * pull / (viewport + Give * std::abs(pull));
}

float PullFor(float stretch, float viewport) {
  return viewport * stretch / (Give * std::max(viewport - std::abs(stretch), 1.0f));
}

}  // namespace

float ScrollView::Offset() const {
  const Rect view = UiRect::Of(*this).LocalRect();
  const Rect shown = UiRect::Of(*content).LocalRect();
  const Vec3 position = content->LocalPosition();
  if (direction == Direction::Horizontal) return view.x - (position.x + shown.x);
  return position.y + shown.Max().y - view.Max().y;
}

float ScrollView::MaxOffset() const {
  return std::max(0.0f, UiRect::Of(*content).Size()[GetAxis()] - ViewportLength());
}

void ScrollView::SetOffset(float offset) {
  velocity = 0;
  glideGoal.reset();
  MoveTo(offset);
  lastOffset = Offset();
}

bool ScrollView::IsMoving() const {
  return IsDragged() || glideGoal || velocity != 0 || std::abs(Offset() - Clamped(Offset())) > Tolerance;
}

bool ScrollView::Catch() {
  if (glideGoal || IsDragged()) return false;
  return std::abs(std::exchange(velocity, 0)) > CatchSpeed;
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
  if (drag || !UiGroup::AllowsInteraction(GetNode())) return;
  const Vec2 way = glm::abs(event.delta);
  if (way[GetAxis()] < way[1 - GetAxis()] && Pointers::HasDragHandlerAbove(GetNode())) {
    drag = Drag{.pointerId = event.pointerId, .isPassedOn = true};
    Pointers::PassToParents(GetNode(), &DragHandler::OnBeginDrag, event);
    return;
  }
  const float offset = Offset();
  SetOffset(offset);
  drag = Drag{.pointerId = event.pointerId,
              .startOffset = Clamped(offset) + PullFor(offset - Clamped(offset), ViewportLength()),
              .startPlace = PlaceAlongAxis(event.pressPosition)};
}

void ScrollView::OnDrag(PointerEvent& event) {
  if (!drag || drag->pointerId != event.pointerId) return;
  if (drag->isPassedOn) return Pointers::PassToParents(GetNode(), &DragHandler::OnDrag, event);
  const float pulled = drag->startOffset + PlaceAlongAxis(event.position) - drag->startPlace;
  MoveTo(Clamped(pulled) + Stretch(pulled - Clamped(pulled), ViewportLength()));
}

void ScrollView::OnEndDrag(PointerEvent& event) {
  if (!drag || drag->pointerId != event.pointerId) return;
  if (std::exchange(drag, std::nullopt)->isPassedOn) {
    return Pointers::PassToParents(GetNode(), &DragHandler::OnEndDrag, event);
  }
  lastOffset = Offset();
  OnReleased(velocity);
}

void ScrollView::OnWheel(PointerEvent& event) {
  if (drag || !UiGroup::AllowsInteraction(GetNode())) return;
  GlideTo(glideGoal.value_or(Offset()) - event.wheel * WheelStep);
}

void ScrollView::OnFrame() {
  // The node that passed a drag on may have been destroyed before it could pass on the end.
  if (drag && !Pointers::IsDown(drag->pointerId)) drag.reset();
  const float seconds = Time::UnscaledDelta();
  if (seconds <= 0) return;

  const float offset = Offset();
  if (IsDragged()) {
    MeasureDrag(seconds);
  } else if (std::abs(offset - lastOffset) > Tolerance) {
    velocity = 0;
    glideGoal.reset();
  } else if (glideGoal || std::abs(offset - Clamped(offset)) > Tolerance) {
    SpringTo(Clamped(glideGoal.value_or(offset)), seconds);
  } else {
    Coast(seconds);
  }
  lastOffset = Offset();
}

void ScrollView::OnDisabled() {
  if (IsDragged()) drag.reset();
  velocity = 0;
  glideGoal.reset();
}

void ScrollView::GlideTo(float offset) {
  glideGoal = Clamped(offset);
  lastOffset = Offset();
}

float ScrollView::ViewportLength() const {
  return std::max(UiRect::Of(*this).Size()[GetAxis()], 1.0f);
}

float ScrollView::PlaceAlongAxis(Vec2 screenPoint) const {
  return Forward() * UiRect::Of(*this).ScreenToLocal(screenPoint)[GetAxis()];
}

float ScrollView::Clamped(float offset) const {
  return std::clamp(offset, 0.0f, MaxOffset());
}

void ScrollView::MoveTo(float offset) {
  UiRect& rect = UiRect::Of(*content);
  Vec2 position = rect.AnchoredPosition();
  position[GetAxis()] += Forward() * (offset - Offset());
  rect.SetAnchoredPosition(position);
}

void ScrollView::MeasureDrag(float seconds) {
  const float speed = std::clamp((Offset() - lastOffset) / seconds, -MaxSpeed, MaxSpeed);
  velocity = Lerp(velocity, speed, 1 - std::exp(-SpeedResponse * seconds));
}

void ScrollView::Coast(float seconds) {
  velocity *= std::pow(Inertia, seconds);
  if (std::abs(velocity) < RestSpeed) {
    velocity = 0;
  } else {
    MoveTo(Offset() + velocity * seconds);
  }
}

/// A critically damped spring, solved exactly so that a long frame cannot make it swing.
void ScrollView::SpringTo(float goal, float seconds) {
  const float gap = Offset() - goal;
  const float drift = (velocity + SpringRate * gap) * seconds;
  const float decay = std::exp(-SpringRate * seconds);
  const float newGap = (gap + drift) * decay;
  velocity = (velocity - SpringRate * drift) * decay;
  if (std::abs(newGap) < RestDistance && std::abs(velocity) < RestSpeed) {
    SetOffset(goal);
  } else {
    MoveTo(goal + newGap);
  }
}

}  // namespace kestrapine
