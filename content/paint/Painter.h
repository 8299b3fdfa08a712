#pragma once

#include <functional>
#include <string>

#include "content/paint/Coverage.h"
#include "content/paint/Raster.h"

namespace kestrapine::content {

/// One colour, or a gradient from the top of a figure to its bottom.
struct Ink {
  constexpr Ink(Color color) : top(color), bottom(color) {}
  constexpr Ink(Color top, Color bottom) : top(top), bottom(bottom) {}
  /// From 0xRRGGBB.
  constexpr Ink(std::uint32_t rgb) : Ink(Color::Hex(rgb)) {}
  constexpr Ink(std::uint32_t top, std::uint32_t bottom) : Ink(Color::Hex(top), Color::Hex(bottom)) {}

  Color top;
  Color bottom;
};

/// Paints figures on a clear sheet that is 100 units high, whatever its size in pixels.
class Painter {
 public:
  static constexpr float SheetHeight = 100;
  using Drawing = std::function<void(Painter&)>;

  explicit Painter(IVec2 pixels);

  void Fill(const Figure& figure, Ink ink);
  /// Fills the figure with an edge that fades over about `softness` units: a shadow or a glow.
  void Haze(const Figure& figure, Color color, float softness);
  /// Pastes the raster pixel for pixel in the middle of the sheet.
  void Stamp(const Raster& raster);

  /// Draws a whole sheet's drawing at `size` units high, about `center`.
  void Place(Vec2 center, float size, const Drawing& drawing, float degrees = 0);
  /// Lets the drawing show only inside the figure.
  void Within(const Figure& figure, const Drawing& drawing);

  const Raster& Sheet() const { return sheet; }
  std::string ToPng() const;

 private:
  Figure InPixels(Figure figure) const;
  void Blend(std::size_t pixel, Color premultiplied);

  Raster sheet;
  /// From the current drawing's units to pixels.
  glm::mat2 basis;
  Vec2 origin{0, 0};
  std::vector<Coverage> clips;
};

}  // namespace kestrapine::content
