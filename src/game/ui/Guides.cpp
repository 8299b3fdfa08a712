#include "game/ui/Guides.h"

#include "engine/ui/StateAnimator.h"
#include "engine/ui/UiRect.h"
#include "game/ui/Widgets.h"

namespace kestrapine::Guides {
namespace {

constexpr float HandSize = 190;
constexpr Vec2 Fingertip{0.4f, 0.95f};
constexpr Vec3 Pressed{0.82f};

Node& AddHand(Node& parent) {
  Place place = Place::Sized(HandSize, HandSize);
  place.pivot = Fingertip;
  Node& hand = Widgets::AddPicture(parent, "hand", place, "Image/UI/Hand").GetNode();
  hand.SetLocalEulerAngles({0, 0, 20});
  return hand;
}

Tween PressDown(Node& hand) {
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
    const Vec2 track = glm::abs(way) + TrackWidth;
    Widgets::AddPlate(swipe, "track", Place::Sized(track.x, track.y), Theme::White.WithAlpha(0.75f),
                      Corners::Round);
    AddHand(swipe).Add<StateAnimator>().AddState("swipe", [way](Node& hand) {
      UiRect& rect = UiRect::Of(hand);
      rect.SetAnchoredPosition(way / 2.0f);
      return Tween::Sequence(&hand)
          .Append(rect.MoveTo(-way / 2.0f, 0.9f).SetEase(Ease::InOutSine))
          .Append(rect.MoveTo(way / 2.0f, 0.9f).SetEase(Ease::InOutSine))
          .SetLoops(Tween::Forever);
    });
  });
}

Node& AddPointer(Node& parent) {
  return UiRect::AddChild(parent, "pointer", Place::Fill().OutsideLayout(), [](Node& pointer) {
    Image& ring = Widgets::AddPlate(pointer, "ring", Place::Fill(-8), Theme::Coral, Corners::Round);
    ring.outline = 8;
    ring.GetNode().Add<StateAnimator>().AddState("ripple", Ripple);
    AddHand(pointer).Add<StateAnimator>().AddState("tap", [](Node& hand) {
      return Tween::Sequence(&hand)
          .Append(PressDown(hand))
          .Append(LiftUp(hand))
          .AppendInterval(0.1f)
          .SetLoops(Tween::Forever);
    });
  });
}

}  // namespace kestrapine::Guides
