/*
 * Converts between Euler angles and quaternions, and aims, compares and steps rotations. The Euler
 * conversions work in doubles and round to float only at the end. A quaternion and its negative
 * are the same rotation, so the comparisons ignore the sign.
 */
#include "engine/math/Math.h"

#include <cmath>

namespace kestrapine {
namespace {

/// Floats carry an angle to about a ten-thousandth of a degree; what is closer to a whole degree is that
/// degree.
float TidyDegrees(double radians) {
  double degrees = glm::degrees(radians);
  // Snapping comes before wrapping, so that -0.0001 ends as 0 and not as 359.9999.
  if (std::abs(degrees - std::round(degrees)) < 1e-3) degrees = std::round(degrees);
  // The arc tangents give -180 to 180; adding a turn first keeps `fmod` from going negative, so
  // -90 becomes 270.
  return static_cast<float>(std::fmod(degrees + 360, 360));
}

}  // namespace

Quat FromEuler(Vec3 degrees) {
  const glm::dvec3 radians = glm::radians(glm::dvec3(degrees));
  return Quat(glm::angleAxis(radians.y, glm::dvec3(AxisUp)) *
              glm::angleAxis(radians.x, glm::dvec3(AxisRight)) *
              glm::angleAxis(radians.z, glm::dvec3(AxisForward)));
}

Vec3 ToEuler(Quat rotation) {
  const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  // Column 2 is the turned forward axis, and this is its horizontal length. As it is never
  // negative, pitch stays within 90 degrees of level.
  const double level = std::hypot(axes[2].x, axes[2].z);
  const float pitch = TidyDegrees(std::atan2(-axes[2].y, level));
  // Looking straight up or down, yaw and roll are one turn: it is all reported as yaw.
  if (level < 1e-5) return {pitch, TidyDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
  return {pitch, TidyDegrees(std::atan2(axes[2].x, axes[2].z)),
          TidyDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  if (glm::length(forward) < 1e-6f) return NoRotation;
  forward = glm::normalize(forward);
  // An `up` that is zero or parallel to `forward` fixes no sideways axis, so a world axis well
  // away from `forward` stands in.
  if (glm::length(glm::cross(up, forward)) < 1e-6f) up = std::abs(forward.z) < 0.9f ? AxisForward : AxisUp;
  return glm::quatLookAtLH(forward, up);
}

float AngleBetween(Quat a, Quat b) {
  const Quat turn = glm::conjugate(a) * b;
  // The absolute w picks the shorter way round, and the arc tangent stays accurate for tiny turns.
  return glm::degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  const float angle = AngleBetween(from, to);
  // Going 30 of 90 degrees is a slerp by 1/3. Equal rotations return before the division, provided
  // `maxDegrees` is not negative.
  return angle <= maxDegrees ? to : glm::normalize(glm::slerp(from, to, maxDegrees / angle));
}

bool SameRotation(Quat a, Quat b) {
  // For unit quaternions this is the cosine of half the turn, so turns below about 0.16 degrees
  // pass.
  return std::abs(glm::dot(a, b)) > 0.999999f;
}

float DeltaAngle(float from, float to) {
  // From 350 to 10 the difference is -340, whose remainder is 20.
  return std::remainder(to - from, 360.0f);
}

bool IsFinite(Vec3 value) {
  return std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z);
}

bool IsFinite(Quat value) {
  return IsFinite(Vec3(value.x, value.y, value.z)) && std::isfinite(value.w);
}

}  // namespace kestrapine
