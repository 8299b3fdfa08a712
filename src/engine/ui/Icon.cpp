/*
 * Draws one glyph of the icon font in the largest square that fits the rectangle. The name is
 * looked up at the first paint after it changes, and the resulting run is kept for later paints.
 */
#include "engine/ui/Icon.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/draw/Painter.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/Fonts.h"
#include "engine/ui/text/GlyphRun.h"

namespace kestrapine {
namespace {

/// The icon font turns the letters of a name into one glyph, which fills the em above the baseline.
std::shared_ptr<const GlyphRun> Find(const std::string& name) {
  std::vector<Glyph> glyphs;
  Fonts::ForIcons().Shape(name, 0, name.size(), "en", glyphs);
  auto run = std::make_shared<GlyphRun>(GlyphRun{.bounds = {0, 0, 1, 1}});
  if (glyphs.size() == 1) {
    run->items.push_back({glyphs[0].font, glyphs[0].id});
  } else {
    // The run is still returned, only empty, so that `Paint` keeps it and does not search and log
    // again each time.
    Log::Error("There is no icon called \"{}\"", name);
  }
  return run;
}

}  // namespace

Icon::Icon(std::string glyph, Color tint) : glyph(std::move(glyph)) {
  color = tint;
}

void Icon::SetGlyph(std::string name) {
  if (glyph == name) return;
  glyph = std::move(name);
  run = nullptr;
}

void Icon::Paint(Painter& painter, const Rect& rect) {
  if (glyph.empty()) return;
  if (!run) run = Find(glyph);
  const float size = std::min(rect.width, rect.height);
  // In a rectangle of 100 by 60 the square is 60 wide and begins 20 from the left. A partial fill
  // is measured on this square, not on the rectangle.
  const Vec2 corner = rect.Center() - size / 2;
  if (fillAmount < 1) painter.ClipTo(FilledPart(Rect::Between(corner, corner + size)));
  painter.Draw(TextMark{run, corner, size, color});
}

}  // namespace kestrapine
