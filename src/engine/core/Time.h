#pragma once

#include <chrono>
#include <cstdint>

namespace kestrapine {

/// The game's only source of time, in seconds. It moves once a frame, by what the host says has passed.
class Time {
 public:
  /// Game time: since the start, and of this frame. Both follow the scale.
  static double Now();
  static float Delta();

  static double UnscaledNow();
  static float UnscaledDelta();

  static float Scale();
  static void SetScale(float scale);

  static std::int64_t Frame();

  /// The device's clock.
  static std::chrono::system_clock::time_point WallClock();
  /// Makes the device's clock read `now`, and from then on move only with the frames.
  static void FixWallClock(std::chrono::system_clock::time_point now);

  static void BeginFrame(double elapsed);
  /// Time that passes while no frames run. Game time stands still.
  static void Idle(double elapsed);
};

}  // namespace kestrapine
