#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace kestrapine {

/// The nearest value that the smaller type can hold.
template <class To, class From>
To Narrow(From value) {
  return static_cast<To>(
      std::clamp<From>(value, std::numeric_limits<To>::lowest(), std::numeric_limits<To>::max()));
}

/// Stops at the ends of the range, where a count from an imported save may already stand.
inline int SaturatingSum(std::int64_t a, std::int64_t b) {
  return Narrow<int>(a + b);
}

}  // namespace kestrapine
