/*
 * Turns text into figures, and emoji into rasters, in three steps: fontconfig finds the font's
 * file, HarfBuzz chooses and spaces the glyphs, and FreeType reads their outlines or bitmaps.
 * HarfBuzz and FreeType open the same file at the same index, so the glyph numbers of one are
 * valid in the other. Each public function opens a face of its own and drops it on return, so no
 * state is shared between calls.
 */
#include "content/paint/Lettering.h"

#include <memory>
#include <span>

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include "content/kit/ContentError.h"

namespace kestrapine::content::lettering {
namespace {

// Makes a library's release function part of the deleter's type, so a `Handle` stores no function
// pointer.
template <auto Release>
struct Releaser {
  void operator()(auto* object) const { Release(object); }
};

template <class Object, auto Release>
using Handle = std::unique_ptr<Object, Releaser<Release>>;

struct FontFile {
  std::string path;
  int index = 0;
};

std::string TextOf(const FcPattern* pattern, const char* property) {
  // The string belongs to the pattern, so it is copied out before the font set is released.
  FcChar8* text = nullptr;
  return FcPatternGetString(pattern, property, 0, &text) == FcResultMatch ? reinterpret_cast<char*>(text)
                                                                          : "";
}

FontFile Locate(const std::string& font) {
  using Pattern = Handle<FcPattern, FcPatternDestroy>;

  const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(font.c_str())));
  // `FcFontList` returns just the fonts that match, whereas `FcFontMatch` would offer a
  // substitute. That is how a missing font reaches the error below.
  const Handle<FcFontSet, FcFontSetDestroy> found(FcFontList(nullptr, wanted.get(), nullptr));
  for (const FcPattern* candidate : std::span(found->fonts, found->nfont)) {
    FontFile file{TextOf(candidate, FC_FILE)};
    FcPatternGetInteger(candidate, FC_INDEX, 0, &file.index);
    // Web fonts of the same family are passed over, as the shaper cannot read them.
    if (file.path.ends_with(".ttf") || file.path.ends_with(".ttc")) return file;
  }
  throw ContentError("the font \"{}\" is not installed", font);
}

struct Glyph {
  unsigned index;
  /// In font units.
  int x;
};

class Face {
 public:
  explicit Face(const char* font) : file(Locate(font)) {
    FT_Library started = nullptr;
    Require(FT_Init_FreeType(&started) == 0, "FreeType did not start");
    // Handed over before the next check, so that the library is released if the face cannot be
    // opened and the constructor throws.
    library.reset(started);
    Require(FT_New_Face(started, file.path.c_str(), file.index, &face) == 0, "cannot read {}", file.path);
  }

  std::vector<Glyph> Shape(const std::string& text) const {
    const Handle<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.path.c_str()));
    // The font made from this face keeps its default scale, the units per em, so advances come in
    // the font units that `Outline` adds to unscaled glyphs.
    const Handle<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), file.index));
    const Handle<hb_font_t, hb_font_destroy> font(hb_font_create(tables.get()));
    const Handle<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_add_utf8(buffer.get(), text.c_str(), -1, 0, -1);
    // Set before guessing, which fills in just what is still unset; otherwise the language would
    // come from the machine's locale and could change the shaping.
    hb_buffer_set_language(buffer.get(), hb_language_from_string("en", -1));
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(font.get(), buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    std::vector<Glyph> glyphs;
    int pen = 0;
    for (unsigned i = 0; i < count; ++i) {
      // After shaping, `codepoint` holds a glyph's index, no longer a character. Index 0 is the
      // font's mark for a missing glyph.
      Require(infos[i].codepoint != 0, "{} lacks a glyph of \"{}\"", file.path, text);
      glyphs.push_back({infos[i].codepoint, pen});
      pen += positions[i].x_advance;
    }
    return glyphs;
  }

  // Icon names and many emoji are several characters that the font joins into one glyph by a
  // ligature. An unknown icon name stays a row of letters, or lacks a glyph, and throws either
  // way.
  Glyph Single(const std::string& text) const {
    const std::vector<Glyph> glyphs = Shape(text);
    Require(glyphs.size() == 1, "{} has no single glyph for \"{}\"", file.path, text);
    return glyphs.front();
  }

  Figure Outline(const std::vector<Glyph>& glyphs) {
    static constexpr FT_Outline_Funcs Pen{
        .move_to = Move, .line_to = Line, .conic_to = Conic, .cubic_to = Cubic};
    Figure figure;
    for (const Glyph& glyph : glyphs) {
      Load(glyph, FT_LOAD_NO_SCALE);
      // Moves the outline in the face's one glyph slot, which the next load overwrites.
      FT_Outline_Translate(&face->glyph->outline, glyph.x, 0);
      FT_Outline_Decompose(&face->glyph->outline, &Pen, &figure);
    }
    // Font units become ems: in a font of 1000 units to the em, x = 500 becomes 0.5.
    return figure.Placed({0, 0}, 1.0f / face->units_per_EM);
  }

  Raster Bitmap(Glyph glyph) {
    // Colour bitmaps come in fixed sizes; this picks the first one in the font.
    FT_Select_Size(face, 0);
    Load(glyph, FT_LOAD_COLOR);
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    Require(bitmap.pixel_mode == FT_PIXEL_MODE_BGRA, "{} holds no colour bitmaps", file.path);
    Raster raster{.size = IVec2(bitmap.width, bitmap.rows)};
    for (int y = 0; y < raster.size.y; ++y) {
      for (int x = 0; x < raster.size.x; ++x) {
        // Rows are `pitch` bytes apart, which may be more than four per pixel. FreeType's BGRA
        // colours are premultiplied already, as a `Raster` wants them, so they are not multiplied
        // here.
        const unsigned char* bgra = bitmap.buffer + y * bitmap.pitch + x * 4;
        raster.pixels.push_back(Color::Hex(bgra[2] << 16 | bgra[1] << 8 | bgra[0], bgra[3] / 255.0f));
      }
    }
    return raster;
  }

 private:
  using Point = const FT_Vector*;

  // Fonts count y upwards from the baseline and figures count it downwards.
  static Vec2 OnPaper(Point point) { return Vec2(point->x, -point->y); }
  static int Move(Point to, void* figure) {
    static_cast<Figure*>(figure)->MoveTo(OnPaper(to));
    return 0;
  }
  // The number of points decides the curve: one is a line, two a quadratic and three a cubic.
  // Returning 0 tells FreeType to go on.
  static int Extend(void* figure, auto... controls) {
    static_cast<Figure*>(figure)->CurveTo({OnPaper(controls)...});
    return 0;
  }
  static int Line(Point to, void* figure) { return Extend(figure, to); }
  static int Conic(Point control, Point to, void* figure) { return Extend(figure, control, to); }
  static int Cubic(Point first, Point second, Point to, void* figure) {
    return Extend(figure, first, second, to);
  }

  void Load(Glyph glyph, int flags) {
    Require(FT_Load_Glyph(face, glyph.index, flags) == 0, "cannot read a glyph of {}", file.path);
  }

  FontFile file;
  Handle<FT_LibraryRec_, FT_Done_FreeType> library;
  /// Owned by the library.
  FT_Face face = nullptr;
};

}  // namespace

Figure Text(const std::string& text, const char* font) {
  Face face(font);
  return face.Outline(face.Shape(text));
}

Figure Icon(const std::string& name) {
  Face face("Material Icons");
  return face.Outline({face.Single(name)});
}

Raster Emoji(const std::string& emoji) {
  Face face("Noto Color Emoji");
  return face.Bitmap(face.Single(emoji));
}

}  // namespace kestrapine::content::lettering
