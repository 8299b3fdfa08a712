#pragma once

#include "engine/math/Math.h"

namespace kestrapine {

class Node;

/// The hands with which tutorials show what to do. Each adds a child, with its fingertip on the middle of
/// `parent`, that plays for as long as it is active and lets the pointer through.
namespace Guides {

/// Its `StateAnimator` has the states "down" and "up".
Node& AddPressingHand(Node& parent);
/// Slides to and fro over a way that is centred on the parent, in canvas units.
Node& AddSwipingHand(Node& parent, Vec2 way);
/// Taps on the parent, inside a ring that pulses around it.
Node& AddPointer(Node& parent);

}  // namespace Guides
}  // namespace kestrapine
