#pragma once

#include "engine/math/Math.h"

union SDL_Event;

namespace kestrapine {

/// Passes a mouse, finger, key or text event on to `InputQueue`, and ignores any other.
void QueueWindowInput(const SDL_Event& event, IVec2 windowSize);

}  // namespace kestrapine
