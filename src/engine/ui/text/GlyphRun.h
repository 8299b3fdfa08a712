#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Rect.h"

namespace kestrapine {

class Font;

/// Glyphs ready to be drawn, in ems from an origin with y up.
struct GlyphRun {
  struct Item {
    Font* font = nullptr;
    std::uint32_t id = 0;
    Vec2 pen{0};
  };

  std::vector<Item> items;
  /// No ink lies outside it.
  Rect bounds;
};

}  // namespace kestrapine
