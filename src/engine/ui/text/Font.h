#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace kestrapine {

class Font;

/// Lengths are in ems.
struct Glyph {
  Font* font = nullptr;
  /// 0 is the font's mark for a character that it lacks.
  std::uint32_t id = 0;
  /// Where its characters begin in the text.
  std::uint32_t byte = 0;
  float advance = 0;
  Vec2 offset{0};
};

/// Premultiplied RGBA, the top row first. White unless the glyph has colours of its own.
struct GlyphBitmap {
  IVec2 size{0};
  /// From the pen to the top-left corner, y up.
  IVec2 bearing{0};
  std::vector<std::uint8_t> pixels;
};

/// One face of a font file.
class Font {
 public:
  /// Throws when the file cannot be read.
  Font(const std::string& path, int index);
  ~Font();

  bool Has(char32_t character) const;
  bool IsColored() const;

  /// Appends the glyphs of a part of the text, left to right.
  void Shape(std::string_view text, std::size_t begin, std::size_t end, const std::string& language,
             std::vector<Glyph>& glyphs);
  /// With the pen `shift` of a pixel to the right. Empty for a blank glyph.
  GlyphBitmap Rasterise(std::uint32_t glyph, float pixelsPerEm, float shift);
  /// How many glyphs it has rasterised.
  int RasterisedCount() const { return rasterisedCount; }

 private:
  struct Faces;

  GlyphBitmap RasteriseColored(std::uint32_t glyph, float pixelsPerEm);

  std::unique_ptr<Faces> faces;
  int rasterisedCount = 0;
};

}  // namespace kestrapine
