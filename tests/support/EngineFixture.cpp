/*
 * Runs an offscreen engine on temporary folders and drives it step by step. Touches and text go
 * through Send, a key goes to InputQueue directly, and either way one engine step follows the
 * input. Tap and Drag are built from the single touches.
 */
#include "tests/support/EngineFixture.h"

#include <cmath>

#include "engine/core/Files.h"
#include "tests/support/BakedAssets.h"

namespace kestrapine {
namespace {

EngineOptions Offscreen(EngineOptions options, const TempFolder& folder) {
  options.offscreen = true;
  ApplicationSettings& application = options.application;
  if (application.assetsFolder.empty()) application.assetsFolder = folder / "assets";
  if (application.dataFolder.empty()) application.dataFolder = folder / "data";
  if (application.cacheFolder.empty()) application.cacheFolder = folder / "cache";
  return options;
}

}  // namespace

// The class declares the folder before the engine, so its path exists by the time the options are
// filled in.
EngineFixture::EngineFixture(EngineOptions options) : engine(Offscreen(std::move(options), folder)) {}

EngineOptions EngineFixture::WithBakedAssets() {
  return {.application = {.assetsFolder = BakedAssetsFolder()}};
}

// The engine looks here only if its assets folder was left empty; one named in the options
// replaces it.
void EngineFixture::WriteAsset(const std::string& file, std::string_view bytes) {
  Files::Write(folder / "assets" / file, bytes);
}

void EngineFixture::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) engine.Step();
}

void EngineFixture::Wait(double seconds) {
  // Rounds to the nearest step, because a division that lands just under a whole number would
  // otherwise lose one.
  Step(std::lround(seconds / Engine::FixedStep));
}

void EngineFixture::Press(Vec2 point, int finger) {
  Send(FingerDown{finger, point});
}

void EngineFixture::MoveTo(Vec2 point, int finger) {
  Send(FingerMove{finger, point});
}

void EngineFixture::Release(int finger) {
  Send(FingerUp{finger});
}

void EngineFixture::Tap(Vec2 point) {
  Press(point);
  Release();
}

void EngineFixture::Drag(Vec2 from, Vec2 to, int frames) {
  Press(from);
  // Starts at 1 because Press has already put the finger at `from`. With 10 frames the moves go to
  // 0.1, 0.2 and so on up to exactly `to`.
  for (int frame = 1; frame <= frames; ++frame) MoveTo(Lerp(from, to, static_cast<float>(frame) / frames));
  Release();
}

void EngineFixture::Type(const std::string& text) {
  Send(TextTyped{text});
}

void EngineFixture::PressKey(Key key) {
  InputQueue::PushKeyPress(key);
  Step();
}

void EngineFixture::Send(InputEvent event) {
  InputQueue::Push(std::move(event));
  Step();
}

}  // namespace kestrapine
