#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/ui/Place.h"
#include "engine/ui/PointerEvent.h"

namespace kestrapine {

/// Moves a content rectangle along one axis, with inertia and elastic ends. Its own node is the viewport,
/// and needs a mask and a graphic that takes input. A drag across the axis goes to the handler above.
///
/// Code may move or tween the content itself: the view then stops gliding, and brings content that was
/// left beyond an end back. Content smaller than the viewport rests at the left or the top.
class ScrollView : public Component, public DragHandler, public WheelHandler {
 public:
  enum class Direction { Horizontal, Vertical };

  explicit ScrollView(Direction direction = Direction::Vertical) : direction(direction) {}

  /// A child of the viewport.
  Ref<Node> content;

  /// In canvas units from the start, which is the left or the top.
  float Offset() const;
  float MaxOffset() const;
  void SetOffset(float offset);
  bool IsMoving() const;
  Direction GetDirection() const { return direction; }

  /// A finger came down inside the view. True when that stopped a fast glide, and so is no click.
  bool Catch();

  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;
  void OnWheel(PointerEvent& event) override;

 protected:
  void OnFrame() override;
  void OnDisabled() override;

  /// `speed` is the offset's change per second at the release, at which the content glides on.
  virtual void OnReleased(float /*speed*/) {}
  /// Eases to the offset and rests there.
  void GlideTo(float offset);
  float ViewportLength() const;
  bool IsDragged() const { return drag && !drag->isPassedOn; }

 private:
  struct Drag {
    int pointerId = 0;
    bool isPassedOn = false;
    /// The unstretched offset and the pointer's place along the axis when the drag began.
    float startOffset = 0;
    float startPlace = 0;
  };

  Axis GetAxis() const { return direction == Direction::Horizontal ? Horizontal : Vertical; }
  /// The way along the axis, 1 or -1, in which the content moves as the offset grows.
  float Forward() const { return direction == Direction::Horizontal ? -1 : 1; }
  float PlaceAlongAxis(Vec2 screenPoint) const;
  float Clamped(float offset) const;
  void MoveTo(float offset);
  void MeasureDrag(float seconds);
  void Coast(float seconds);
  void SpringTo(float goal, float seconds);

  Direction direction;
  std::optional<Drag> drag;
  std::optional<float> glideGoal;
  float velocity = 0;
  /// The offset after the view's last step, by which it notices that something else moved the content.
  float lastOffset = 0;
};

}  // namespace kestrapine
