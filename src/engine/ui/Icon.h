#pragma once

#include <memory>
#include <string>

#include "engine/ui/Drawable.h"

namespace kestrapine {

struct GlyphRun;

/// A glyph of the icon font by its name, such as "arrow_back", as large as fits its rectangle.
class Icon : public Drawable {
 public:
  explicit Icon(std::string glyph = "", Color tint = Color::Black());

  const std::string& Glyph() const { return glyph; }
  /// An unknown name is logged when it is first shown, and draws nothing.
  void SetGlyph(std::string name);

  void Paint(Painter& painter, const Rect& rect) override;

 private:
  std::string glyph;
  std::shared_ptr<const GlyphRun> run;
};

}  // namespace kestrapine
