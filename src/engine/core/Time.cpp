/*
 * Advances game time and unscaled time from what the caller says has elapsed. BeginFrame moves
 * both, while Idle moves only the unscaled one, from which a fixed wall clock is also derived.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <optional>

namespace kestrapine {
namespace {

using SystemClock = std::chrono::system_clock;

/// After a stall, animations go on from where they were instead of jumping to their end.
constexpr double LongestFrame = 1.0 / 3;

double now = 0;
double delta = 0;
double unscaledNow = 0;
double unscaledDelta = 0;
float scale = 1;
std::int64_t frame = 0;
std::optional<SystemClock::time_point> fixedStart;

SystemClock::duration SinceStart() {
  return std::chrono::round<SystemClock::duration>(std::chrono::duration<double>(unscaledNow));
}

}  // namespace

double Time::Now() {
  return now;
}

float Time::Delta() {
  return delta;
}

double Time::UnscaledNow() {
  return unscaledNow;
}

float Time::UnscaledDelta() {
  return unscaledDelta;
}

float Time::Scale() {
  return scale;
}

void Time::SetScale(float newScale) {
  scale = newScale;
}

std::int64_t Time::Frame() {
  return frame;
}

SystemClock::time_point Time::WallClock() {
  return fixedStart ? *fixedStart + SinceStart() : SystemClock::now();
}

void Time::FixWallClock(SystemClock::time_point wallNow) {
  // Keeping the start makes WallClock read `wallNow` at this moment: with 10 unscaled seconds
  // gone, the start lies 10 seconds before it.
  fixedStart = wallNow - SinceStart();
}

void Time::Idle(double elapsed) {
  unscaledNow += elapsed;
}

void Time::BeginFrame(double elapsed) {
  ++frame;
  // Only the deltas are capped: a stall of 2 seconds moves unscaledNow by 2, but at scale 0.5
  // `now` by 1/6.
  unscaledDelta = std::min(elapsed, LongestFrame);
  unscaledNow += elapsed;
  delta = unscaledDelta * scale;
  now += delta;
}

}  // namespace kestrapine
