#pragma once

#include "engine/ui/PointerEvent.h"

namespace kestrapine {

class Node;

/// Turns the mouse and the fingers into the interface's pointer events.
class Pointers {
 public:
  using DragStep = void (DragHandler::*)(PointerEvent&);

  /// Sends this frame's events. The host calls it once a frame, after the input has been read.
  static void Dispatch();

  /// The node of the topmost graphic that takes input at a screen point; null when there is none.
  static Node* NodeAt(Vec2 screenPoint);
  /// Whether the pointer, which is the mouse or the first finger, is over the interface.
  static bool IsOverInterface();
  /// False for a finger that is not down.
  static bool IsOverInterface(int fingerId);

  /// `pointerId` as in `PointerEvent`.
  static bool IsDown(int pointerId);

  /// Hands a drag that `node` does not want to the nearest drag handler above it, as in
  /// `PassToParents(GetNode(), &DragHandler::OnDrag, event)`. The press is then no click any more.
  static void PassToParents(const Node& node, DragStep step, PointerEvent& event);

  static bool HasDragHandlerAbove(const Node& node);

  /// In screen pixels.
  static float DragThreshold();
};

}  // namespace kestrapine
