/*
 * Turns numbers, vectors, rotations and colours into JSON values.
 */
#include "bake/dioramas/Json.h"

#include <fmt/core.h>

namespace kestrapine::bake {

Json ToJson(float number) {
  // Adding 0.0 turns a negative zero into a plain one: -1e-7 rounds to -0 and comes out as 0.
  return std::round(number * 1e6) / 1e6 + 0.0;
}

Json ToJson(Vec3 vector) {
  return {ToJson(vector.x), ToJson(vector.y), ToJson(vector.z)};
}

Json ToJson(Quat rotation) {
  return {rotation.x, rotation.y, rotation.z, rotation.w};
}

Json ToJson(Color color) {
  const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
  return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

}  // namespace kestrapine::bake
