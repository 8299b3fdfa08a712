#pragma once

#include <cstdint>

#include "engine/math/Math.h"

namespace kestrapine {

/// Numbers that look random and follow from a key alone, so that drawing never draws on the game's chance.
class Scatter {
 public:
  explicit Scatter(std::uint64_t key) : state(key) {}

  /// From 0 up to but not including 1.
  float Next() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return static_cast<float>(bits >> 40) / (1 << 24);
  }
  float Between(float min, float max) { return Lerp(min, max, Next()); }
  Vec3 InUnitCube() { return Vec3{Next(), Next(), Next()} - 0.5f; }

  Vec3 Direction() {
    const float y = Between(-1, 1);
    const float angle = Between(0, glm::two_pi<float>());
    const float radius = glm::sqrt(1 - y * y);
    return {radius * glm::cos(angle), y, radius * glm::sin(angle)};
  }

 private:
  std::uint64_t state;
};

}  // namespace kestrapine
