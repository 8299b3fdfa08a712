#pragma once

#include <optional>

#include "engine/ui/Place.h"

namespace kestrapine {

class Node;

/// The hands with which tutorials show what to do. Each adds a child, with its fingertip on the middle of
/// `parent` unless it is aimed elsewhere, that plays for as long as it is active and lets the pointer
/// through.
namespace Guides {

/// The side from which a pointer's hand comes to its fingertip.
enum class Reach {
  /// Up, leaning a little, and hanging below the fingertip.
  FromBelow,
  /// Down, upside down, standing above it.
  FromAbove,
  /// Rightward, lying to its left.
  FromLeft,
};

/// Where a pointer presses its parent, so that its hand can leave a caption of the parent in view.
struct Aim {
  /// The part of the parent that the ring goes round; all of it when unset.
  std::optional<Place> spot;
  /// The fingertip, as a share of the ringed rectangle: (0.5, 1) is the middle of its top edge.
  Vec2 at{0.5f};
  Reach reach = Reach::FromBelow;
};

/// Its `StateAnimator` has the states "down" and "up".
Node& AddPressingHand(Node& parent);
/// Slides to and fro over a way that is centred on the parent, in canvas units.
Node& AddSwipingHand(Node& parent, Vec2 way);
/// Taps on the parent, or on the aim's spot in it, inside a ring that pulses around that.
Node& AddPointer(Node& parent, const Aim& aim = {});

}  // namespace Guides
}  // namespace kestrapine
