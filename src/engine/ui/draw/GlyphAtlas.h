#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/GlObject.h"

namespace kestrapine {

class Font;
struct GlyphBitmap;

/// One texture that holds glyphs at the sizes they are shown at. Needs a running renderer.
class GlyphAtlas {
 public:
  /// Larger glyphs must be stretched from this size.
  static constexpr float MaxPixelsPerEm = 384;

  struct Entry {
    /// In pixels from the pen, y up. Empty for a blank glyph, and for one that found no room.
    Rect rect;
    /// Its height is negative, for the rows lie top first.
    Rect uv;
    bool isColored = false;
  };

  /// With the pen `shift` of a pixel to the right.
  const Entry& Get(Font& font, std::uint32_t glyph, float pixelsPerEm, float shift);
  /// A glyph has found no room since the last `MakeRoom`.
  bool IsFull() const { return isFull; }
  /// Grows, keeping its glyphs, so that a screen that fills it need not rasterise them again. When it is
  /// as large as it gets, forgets every glyph instead, and gives false.
  bool MakeRoom();

  void Bind();

 private:
  struct Shelf {
    IVec2 next;
    int height;
  };

  void Grow();
  std::optional<IVec2> Reserve(IVec2 size);
  Entry Store(const GlyphBitmap& bitmap);

  int side = 512;
  GlObject texture;
  std::map<std::tuple<const Font*, std::uint32_t, float, float>, Entry> entries;
  std::vector<Shelf> shelves;
  bool isFull = false;
};

}  // namespace kestrapine
