/*
 * Draws a ring of dots that grow fainter round the circle, and turns it one dot at a time so that
 * the bright end seems to run.
 */
#include "game/ui/LoadingSpinner.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace kestrapine {
namespace {

constexpr float DotShare = 0.16f;
constexpr float FaintestDot = 0.15f;

}  // namespace

LoadingSpinner& LoadingSpinner::Build(Node& parent, float size, Color color) {
  Node& node = UiRect::AddChild(parent, "spinner", Place::Sized(size, size));
  auto& spinner = node.Add<LoadingSpinner>();
  const float dotSize = size * DotShare;
  for (int dot = 0; dot < spinner.FrameCount; ++dot) {
    const float age = static_cast<float>(dot) / spinner.FrameCount;
    // The radius keeps the dots inside `size`: at 100 units a dot is 16 wide and its centre 42
    // out, so its edge ends at 50.
    const Vec3 position = AngleAxis(360 * age, AxisForward) * AxisUp * ((size - dotSize) / 2);
    UiRect::AddChild(node, "dot", Place::Sized(dotSize, dotSize).Moved(position.x, position.y))
        .Add<Image>(color.WithAlpha(Lerp(color.a, FaintestDot, age)), Corners::Round);
  }
  return spinner;
}

void LoadingSpinner::OnFrame() {
  const float step = SpinDuration / FrameCount;
  // Left-over time carries on to the next frame, and a long frame takes several steps: a step is
  // 0.8 / 12, about 0.067 s, so 0.15 s turns the ring by two dots, or 60 degrees.
  for (sinceLastStep += Time::UnscaledDelta(); sinceLastStep > step; sinceLastStep -= step) {
    GetNode().SetLocalEulerAngles(GetNode().LocalEulerAngles() - Vec3(0, 0, 360.0f / FrameCount));
  }
}

}  // namespace kestrapine
