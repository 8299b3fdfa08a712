#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward. Angles are in degrees.
namespace kestrapine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Mat4 = glm::mat4;
/// Constructed as (w, x, y, z). Like the vectors, it holds garbage unless it is given a value.
using Quat = glm::quat;

inline constexpr Vec3 AxisRight{1, 0, 0};
inline constexpr Vec3 AxisUp{0, 1, 0};
inline constexpr Vec3 AxisForward{0, 0, 1};
inline constexpr Quat NoRotation{1, 0, 0, 0};

/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Each angle lies in [0, 360), and is exact at quarter turns.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
Quat LookRotation(Vec3 forward, Vec3 up = AxisUp);
/// The shortest turn between two rotations, 0 to 180.
float AngleBetween(Quat a, Quat b);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
/// Whether two rotations are equal but for rounding.
bool SameRotation(Quat a, Quat b);
/// The shortest signed way between two angles, -180 to 180.
float DeltaAngle(float from, float to);

inline float Clamp01(float value) {
  return glm::clamp(value, 0.0f, 1.0f);
}

/// Stops at both ends: `t` is limited to [0, 1].
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * Clamp01(t);
}

bool IsFinite(Vec3 value);
bool IsFinite(Quat value);

}  // namespace kestrapine
