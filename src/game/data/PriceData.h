#pragma once

namespace kestrapine {

enum class PriceType { Nothing = -1, Ad = 0, Orb = 1, Gem = 2, Cash = 3 };

/// A price as a button shows it.
struct PriceData {
  PriceType type = PriceType::Nothing;
  int value = 0;
};

}  // namespace kestrapine
