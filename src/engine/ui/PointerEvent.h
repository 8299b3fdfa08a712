#pragma once

#include "engine/math/Math.h"

namespace kestrapine {

/// One finger, or the mouse with its left button, from its press to its release. In screen pixels.
struct PointerEvent {
  static constexpr int Mouse = -1;

  /// The finger's id, or `Mouse`.
  int pointerId = Mouse;
  Vec2 position{0};
  Vec2 pressPosition{0};
  /// The way since the last event; when a drag begins, since the press.
  Vec2 delta{0};
  /// Notches of the wheel, positive away from the player.
  float wheel = 0;
  /// Whether the release will be a click. A drag clears it, unless the node that is dragged is the one
  /// that is clicked: its handler may then clear it itself.
  bool canClick = true;
};

// A component gets pointer events by deriving from these. An event starts at the topmost graphic under
// the pointer and goes to the enabled handlers of its kind on the nearest node, from there upward, with any.
// A handler that was told of a press or a drag is told of its end, even if it has been switched off since.

class PressHandler {
 public:
  virtual void OnPointerDown(PointerEvent& event) = 0;
  /// Wherever the pointer is by then; also when another node takes the press over as a drag.
  virtual void OnPointerUp(PointerEvent& event) = 0;

 protected:
  ~PressHandler() = default;
};

class ClickHandler {
 public:
  /// After a press and its release on the same node.
  virtual void OnClick(PointerEvent& event) = 0;

 protected:
  ~ClickHandler() = default;
};

class DragHandler {
 public:
  /// Once the pointer has moved `Pointers::DragThreshold` from its press.
  virtual void OnBeginDrag(PointerEvent& event) = 0;
  /// In each frame in which the pointer moved, that of the beginning included.
  virtual void OnDrag(PointerEvent& event) = 0;
  virtual void OnEndDrag(PointerEvent& event) = 0;

 protected:
  ~DragHandler() = default;
};

class WheelHandler {
 public:
  virtual void OnWheel(PointerEvent& event) = 0;

 protected:
  ~WheelHandler() = default;
};

}  // namespace kestrapine
