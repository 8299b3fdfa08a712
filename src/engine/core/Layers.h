#pragma once

#include <cstdint>

namespace kestrapine {

/// A node stands on one of 32 layers; cameras, lights and casts choose layers by one bit each.
using LayerMask = std::uint32_t;

namespace Layers {

inline constexpr int Default = 0;
inline constexpr int Interface = 5;
inline constexpr int Background = 8;

inline constexpr LayerMask All = ~LayerMask{0};

constexpr LayerMask Only(int layer) {
  return LayerMask{1} << layer;
}

}  // namespace Layers
}  // namespace kestrapine
