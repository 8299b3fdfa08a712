/*
 * Opens one font file twice, with HarfBuzz to turn text into positioned glyphs and with FreeType
 * to turn glyphs into pixels. `Shape` gives positions in ems, free of any size; `Rasterise` is
 * given the size later and returns RGBA pixels. Fonts made of coloured pictures take a path of
 * their own. A glyph that cannot be rendered comes back as an empty bitmap.
 */
#include "engine/ui/text/Font.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

namespace kestrapine {
namespace {

/// In ems. No language stacks accents further, but a prankster can pile them across the screen.
constexpr float MaxMarkOffset = 0.75f;
/// FreeType's lengths are in these parts of a pixel.
constexpr int Subpixels = 64;
constexpr int Channels = 4;

// Makes a C release function part of the deleter's type, so that the owning pointer need not store
// it.
template <auto Release>
struct Releaser {
  void operator()(auto* handle) const { Release(handle); }
};
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

/// The mean of a block of BGRA pixels, as RGBA.
glm::u8vec4 Average(const FT_Bitmap& bitmap, IVec2 from, IVec2 to) {
  // Summed in wider integers, since bytes would overflow at the second bright pixel.
  glm::ivec4 sum{0};
  for (int y = from.y; y < to.y; ++y) {
    for (int x = from.x; x < to.x; ++x) {
      const std::uint8_t* pixel = bitmap.buffer + y * bitmap.pitch + x * Channels;
      sum += glm::ivec4(pixel[2], pixel[1], pixel[0], pixel[3]);
    }
  }
  // The block must not be empty, which `RasteriseColored` sees to.
  return sum / ((to.x - from.x) * (to.y - from.y));
}

}  // namespace

struct Font::Faces {
  // Members are destroyed in reverse, so the shaper goes first, then the library with its face.
  Owned<FT_LibraryRec_, FT_Done_FreeType> library;
  /// Ends with the library.
  FT_Face face = nullptr;
  Owned<hb_font_t, hb_font_destroy> shaper;
  float unitsPerEm = 1;
};

Font::Font(const std::string& path, int index) : faces(std::make_unique<Faces>()) {
  FT_Library library = nullptr;
  FT_Init_FreeType(&library);
  // Owned before the face is opened, so that the exception below still releases the library.
  faces->library.reset(library);
  if (FT_New_Face(library, path.c_str(), index, &faces->face) != 0) {
    throw std::runtime_error("The font " + path + " cannot be read");
  }
  const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(path.c_str()));
  // The HarfBuzz font keeps a reference to its face, and the face to its blob, so these local
  // owners may let go.
  const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), index));
  faces->shaper.reset(hb_font_create(face.get()));
  faces->unitsPerEm = hb_face_get_upem(face.get());
}

Font::~Font() = default;

bool Font::Has(char32_t character) const {
  // Index 0 is the glyph for missing characters.
  return FT_Get_Char_Index(faces->face, character) != 0;
}

bool Font::IsColored() const {
  return FT_HAS_COLOR(faces->face) && FT_HAS_FIXED_SIZES(faces->face);
}

void Font::Shape(std::string_view text, std::size_t begin, std::size_t end, const std::string& language,
                 std::vector<Glyph>& glyphs) {
  const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
  // Passes the whole text with a range in it, so that letters at the ends are shaped with their
  // neighbours in view. Clusters are byte offsets from the start of the text, not from `begin`.
  hb_buffer_add_utf8(buffer.get(), text.data(), text.size(), begin, end - begin);
  hb_buffer_set_language(buffer.get(), hb_language_from_string(language.c_str(), -1));
  hb_buffer_guess_segment_properties(buffer.get());
  // Set after the guess, which would otherwise choose right to left for some scripts.
  hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
  hb_shape(faces->shaper.get(), buffer.get(), nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  for (unsigned index = 0; index < count; ++index) {
    const hb_glyph_position_t& position = positions[index];
    // In font units: at 1000 to the em, a glyph moved by more than 750 up or down is dropped along
    // with its advance.
    if (std::abs(position.y_offset) > MaxMarkOffset * faces->unitsPerEm) continue;
    glyphs.push_back({this, infos[index].codepoint, infos[index].cluster,
                      position.x_advance / faces->unitsPerEm,
                      Vec2(position.x_offset, position.y_offset) / faces->unitsPerEm});
  }
}

GlyphBitmap Font::Rasterise(std::uint32_t glyph, float pixelsPerEm, float shift) {
  ++rasterisedCount;
  // Coloured glyphs ignore the shift.
  if (IsColored()) return RasteriseColored(glyph, pixelsPerEm);
  const FT_Face face = faces->face;
  // With no resolution given, FreeType takes 72 dots per inch, so a point is a pixel.
  if (FT_Set_Char_Size(face, 0, std::lround(pixelsPerEm * Subpixels), 0, 0) != 0) return {};
  // `FT_LOAD_NO_BITMAP` ensures an outline that can be moved; hinting would pull it back to the
  // grid.
  if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
  // Moved before rendering, so that the coverage itself changes: a shift of 1/3 is 21 parts of 64.
  FT_Outline_Translate(&face->glyph->outline, std::lround(shift * Subpixels), 0);
  if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};

  const FT_Bitmap& source = face->glyph->bitmap;
  GlyphBitmap bitmap{IVec2(source.width, source.rows), {face->glyph->bitmap_left, face->glyph->bitmap_top}};
  bitmap.pixels.resize(source.width * source.rows * Channels);
  // Coverage goes into all four channels, giving white multiplied by alpha, which the text's
  // colour then tints. Source rows are `pitch` bytes apart, which may exceed the width.
  auto pixel = bitmap.pixels.begin();
  for (int y = 0; y < bitmap.size.y; ++y) {
    for (int x = 0; x < bitmap.size.x; ++x)
      pixel = std::fill_n(pixel, Channels, source.buffer[y * source.pitch + x]);
  }
  return bitmap;
}

/// Such a font holds pictures of one size, which are scaled here.
GlyphBitmap Font::RasteriseColored(std::uint32_t glyph, float pixelsPerEm) {
  const FT_Face face = faces->face;
  if (FT_Select_Size(face, 0) != 0 || FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) != 0) return {};
  const FT_Bitmap& source = face->glyph->bitmap;
  if (source.pixel_mode != FT_PIXEL_MODE_BGRA) return {};

  // Pictures made for 100 pixels to the em and wanted at 25 are scaled by 0.25.
  const float scale = pixelsPerEm / face->size->metrics.y_ppem;
  const IVec2 sourceSize(source.width, source.rows);
  GlyphBitmap bitmap{glm::ceil(Vec2(sourceSize) * scale),
                     glm::round(Vec2(face->glyph->bitmap_left, face->glyph->bitmap_top) * scale)};
  for (int y = 0; y < bitmap.size.y; ++y) {
    for (int x = 0; x < bitmap.size.x; ++x) {
      // Each target pixel averages its own block: five source columns into two give 0 to 2 and 2
      // to 5. When enlarging, blocks would be empty, so they are kept at least one pixel wide and
      // high.
      const IVec2 from = IVec2(x, y) * sourceSize / bitmap.size;
      const IVec2 to = glm::max(IVec2(x + 1, y + 1) * sourceSize / bitmap.size, from + 1);
      const glm::u8vec4 mean = Average(source, from, to);
      bitmap.pixels.insert(bitmap.pixels.end(), {mean.r, mean.g, mean.b, mean.a});
    }
  }
  return bitmap;
}

}  // namespace kestrapine
