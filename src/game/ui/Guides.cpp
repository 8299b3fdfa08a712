/*
 * Builds the animated hands of tutorials from one picture whose pivot is the fingertip, so that it
 * is placed, turned and scaled about the point it presses. Each public function adds its nodes
 * under the parent and gives their motion to a `StateAnimator`, whose states are functions that
 * return a tween. The pressing hand has separate states for down and up, while the swipe and the
 * pointer loop for ever in one.
 */
#include "game/ui/Guides.h"

#include <array>

#include "engine/ui/StateAnimator.h"
#include "engine/ui/UiRect.h"
#include "game/ui/Widgets.h"

namespace kestrapine::Guides {
namespace {

constexpr float HandSize = 190;
constexpr Vec2 Fingertip{0.4f, 0.95f};
constexpr Vec3 Pressed{0.82f};

/// From above and from the side the hand is turned square, so that its rectangle ends at the fingertip and
/// leaves what lies beyond it in view.
Node& AddHand(Node& parent, Vec2 at = Vec2(0.5f), Reach reach = Reach::FromBelow) {
  Place place = Place::Sized(HandSize, HandSize);
  place.anchorMin = place.anchorMax = at;
  place.pivot = Fingertip;
  // In the order of `Reach`.
  constexpr std::array<float, 3> Turns{20, 180, 270};
  Node& hand = Widgets::AddPicture(parent, "hand", place, "Image/UI/Hand").GetNode();
  // The enum's value is the index, so a `Reach` added without an angle here makes `at` throw.
  hand.SetLocalEulerAngles({0, 0, Turns.at(static_cast<std::size_t>(reach))});
  return hand;
}

Tween PressDown(Node& hand) {
  // Takes effect when the tween is built, before its delay, so a press that follows one broken off
  // halfway still starts from full size.
  hand.SetLocalScale(1);
  return Tween::Scale(hand, Pressed, 0.3f).SetDelay(0.3f);
}

Tween LiftUp(Node& hand) {
  return Tween::Scale(hand, Vec3(1), 0.3f);
}

Tween Ripple(Node& ring) {
  Image& image = *ring.Get<Image>();
  const auto spread = [&ring, &image](float t) {
    ring.SetLocalScale(Lerp(1.0f, 1.3f, t));
    // The square keeps the ring strong early on and drops it late: halfway, at scale 1.15, its
    // alpha is still 0.75.
    image.SetAlpha(1 - t * t);
  };
  return Tween::Run(&ring, 1, spread).SetLoops(Tween::Forever);
}

}  // namespace

Node& AddPressingHand(Node& parent) {
  Node& hand = AddHand(parent);
  hand.Add<StateAnimator>().AddState("down", PressDown).AddState("up", LiftUp);
  return hand;
}

Node& AddSwipingHand(Node& parent, Vec2 way) {
  return UiRect::AddChild(parent, "swipe", Place::Fill(), [way](Node& swipe) {
    constexpr float TrackWidth = 28;
    // The extra width lets the track reach half its thickness past both ends of the way: a way of
    // (200, 0) gives 228 by 28.
    const Vec2 track = glm::abs(way) + TrackWidth;
    Widgets::AddPlate(swipe, "track", Place::Sized(track.x, track.y), Theme::White.WithAlpha(0.75f),
                      Corners::Round);
    AddHand(swipe).Add<StateAnimator>().AddState("swipe", [way](Node& hand) {
      UiRect& rect = UiRect::Of(hand);
      // For a way of (200, 0) the hand starts at 100, slides to -100 and comes back, so each loop
      // ends where the next begins.
      rect.SetAnchoredPosition(way / 2.0f);
      return Tween::Sequence(&hand)
          .Append(rect.MoveTo(-way / 2.0f, 0.9f).SetEase(Ease::InOutSine))
          .Append(rect.MoveTo(way / 2.0f, 0.9f).SetEase(Ease::InOutSine))
          .SetLoops(Tween::Forever);
    });
  });
}

Node& AddPointer(Node& parent, const Aim& aim) {
  // With a spot, the ring and `aim.at` are measured on an area of their own instead of on the
  // whole parent.
  Node& target = aim.spot ? Widgets::AddArea(parent, "spot", aim.spot->OutsideLayout()) : parent;
  return UiRect::AddChild(target, "pointer", Place::Fill().OutsideLayout(), [aim](Node& pointer) {
    Image& ring = Widgets::AddPlate(pointer, "ring", Place::Fill(-8), Theme::Coral, Corners::Round);
    ring.outline = 8;
    ring.GetNode().Add<StateAnimator>().AddState("ripple", Ripple);
    AddHand(pointer, aim.at, aim.reach).Add<StateAnimator>().AddState("tap", [](Node& hand) {
      // The 0.3 s delay, 0.3 s down, 0.3 s up and 0.1 s rest add up to 1 s, as long as one ripple;
      // if either changes alone, hand and ring drift apart.
      return Tween::Sequence(&hand)
          .Append(PressDown(hand))
          .Append(LiftUp(hand))
          .AppendInterval(0.1f)
          .SetLoops(Tween::Forever);
    });
  });
}

}  // namespace kestrapine::Guides
