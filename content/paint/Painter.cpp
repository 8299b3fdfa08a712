/*
 * Paints by turning each figure into pixels, measuring its coverage and blending premultiplied
 * colour over the sheet. `basis` and `origin` map the current drawing's units to pixels; nested
 * drawings change them for their duration, while a stack of clips thins whatever is blended.
 * Colours are divided by their alpha again when the sheet becomes a PNG.
 */
#include "content/paint/Painter.h"

#include "engine/render/Picture.h"

namespace kestrapine::content {
namespace {

Color Premultiplied(Color color) {
  // Alpha is set to 1 first because the multiplication scales it too: white at half alpha becomes
  // 0.5 in all four channels.
  return color.WithAlpha(1) * color.a;
}

}  // namespace

Painter::Painter(IVec2 pixels)
    : sheet{pixels, std::vector(pixels.x * pixels.y, Color::Clear())}, basis(pixels.y / SheetHeight) {}

void Painter::Fill(const Figure& figure, Ink ink) {
  const Figure placed = InPixels(figure);
  const Rect extent = placed.Extent();
  const Coverage coverage(sheet.size, placed);
  for (int y = 0; y < sheet.size.y; ++y) {
    const Color color = Premultiplied(Lerp(ink.top, ink.bottom, (y - extent.y) / extent.height));
    for (int pixel = y * sheet.size.x; pixel < (y + 1) * sheet.size.x; ++pixel) {
      if (coverage[pixel] > 0) Blend(pixel, color * coverage[pixel]);
    }
  }
}

void Painter::Haze(const Figure& figure, Color color, float softness) {
  Coverage coverage(sheet.size, InPixels(figure));
  // `softness` is in units and the blur's radius in pixels: 4 units at 2.56 pixels each give 5.12,
  // rounded up to 6.
  coverage.Blur(static_cast<int>(std::ceil(softness * glm::length(basis[0]) / 2)));
  for (std::size_t pixel = 0; pixel < sheet.pixels.size(); ++pixel) {
    Blend(pixel, Premultiplied(color) * coverage[pixel]);
  }
}

void Painter::Stamp(const Raster& raster) {
  const IVec2 corner = (sheet.size - raster.size) / 2;
  // A raster larger than the sheet is cropped evenly: 200 pixels on 176 put the corner at -12, so
  // columns 12 to 187 are pasted. The basis plays no part.
  const IVec2 from = glm::max(-corner, 0);
  const IVec2 to = glm::min(raster.size, sheet.size - corner);
  for (int y = from.y; y < to.y; ++y) {
    for (int x = from.x; x < to.x; ++x) {
      Blend((corner.y + y) * sheet.size.x + corner.x + x, raster.pixels[y * raster.size.x + x]);
    }
  }
}

void Painter::Place(Vec2 center, float size, const Drawing& drawing, float degrees) {
  const glm::mat2 outerBasis = basis;
  const Vec2 outerOrigin = origin;
  const Vec2 right =
      Vec2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))) * size / SheetHeight;
  basis = outerBasis * glm::mat2(right, Vec2(-right.y, right.x));
  // Needs the new basis, and brings the inner sheet's middle to `center`. At one pixel to the
  // unit, size 50 about (20, 30) gives the origin (-5, 5), and (50, 50) lands on (20, 30).
  origin += outerBasis * center - basis * Vec2(SheetHeight / 2);
  drawing(*this);
  basis = outerBasis;
  origin = outerOrigin;
}

void Painter::Within(const Figure& figure, const Drawing& drawing) {
  // Measured in pixels at once, so the clip stays put when the drawing places others inside it.
  // Nested clips multiply.
  clips.emplace_back(sheet.size, InPixels(figure));
  drawing(*this);
  clips.pop_back();
}

std::string Painter::ToPng() const {
  Picture picture(sheet.size);
  for (int y = 0; y < sheet.size.y; ++y) {
    for (int x = 0; x < sheet.size.x; ++x) {
      const Color color = sheet.pixels[y * sheet.size.x + x];
      if (color.a > 0) picture.Set(x, y, (color * (1 / color.a)).WithAlpha(color.a));
    }
  }
  return picture.ToPng();
}

Figure Painter::InPixels(Figure figure) const {
  for (std::vector<Vec2>& contour : figure.contours) {
    for (Vec2& point : contour) point = basis * point + origin;
  }
  // One length serves for all directions because `Place` turns and scales evenly, never stretches.
  figure.reach *= glm::length(basis[0]);
  return figure;
}

void Painter::Blend(std::size_t pixel, Color premultiplied) {
  for (const Coverage& clip : clips) premultiplied = premultiplied * clip[pixel];
  sheet.pixels[pixel] = premultiplied + sheet.pixels[pixel] * (1 - premultiplied.a);
}

}  // namespace kestrapine::content
