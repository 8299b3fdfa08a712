#pragma once

#include <string>

namespace kestrapine {

struct Numbers {
  static constexpr double KILO = 1000;

  /// A count in short: 999, 1.5K, 12.3M, with the device's decimal mark. After K, M, B and T the units
  /// run from "aa" to "zz", which also serves whatever is larger still.
  static std::string NumberFormat(double number);
};

}  // namespace kestrapine
