/*
 * Runs a clock over sweep plus pause and hands its progress to the node's image, or `NoShine`
 * while it rests.
 */
#include "engine/ui/Shine.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace kestrapine {
namespace {

constexpr float NoShine = -1;

}  // namespace

void Shine::OnEnabled() {
  elapsed = 0;
}

void Shine::OnFrame() {
  // With 0.8 and 0.5 it wraps at 1.3: progress is 0.5 at 0.4 s.
  elapsed = std::fmod(elapsed + Time::Delta(), duration + pause);
  Show(elapsed < duration ? elapsed / duration : NoShine);
}

void Shine::OnDisabled() {
  Show(NoShine);
}

void Shine::Show(float progress) {
  if (Image* image = GetNode().Get<Image>()) image->shine = progress;
}

}  // namespace kestrapine
