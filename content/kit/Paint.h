#pragma once

#include <cstdint>

#include "engine/math/Color.h"

namespace kestrapine::content {

enum class Finish { Matte, Glow, Glass, Water };

/// What a surface looks like. A plain number is a matte colour, 0xRRGGBB.
struct Paint {
  Color color;
  Finish finish = Finish::Matte;

  constexpr Paint(std::uint32_t rgb) : color(Color::Hex(rgb)) {}
  constexpr Paint(Color color, Finish finish) : color(color), finish(finish) {}

  /// Darker below 1, lighter above.
  constexpr Paint Shaded(float factor) const { return {(color * factor).WithAlpha(color.a), finish}; }
};

/// Shines whatever the light: lamps, flames, lit windows.
constexpr Paint Glow(std::uint32_t rgb) {
  return {Color::Hex(rgb), Finish::Glow};
}

constexpr Paint Glass(std::uint32_t rgb) {
  return {Color::Hex(rgb), Finish::Glass};
}

/// Keeps its colour while the piece that holds it is unplaced, and cannot be picked.
constexpr Paint Water(std::uint32_t rgb) {
  return {Color::Hex(rgb), Finish::Water};
}

}  // namespace kestrapine::content
