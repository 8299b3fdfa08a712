#pragma once

#include <cstdint>

namespace kestrapine {

/// The game's only source of chance; not for secrets. Main thread only.
class Random {
 public:
  static void Seed(std::uint32_t seed);
  /// From `min` up to but not including `end`; `min` when there is nothing in between.
  static int Range(int min, int end);
  static float Range(float min, float max);
};

}  // namespace kestrapine
