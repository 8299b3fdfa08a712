/*
 * Turns an image's fields into marks for the painter. A gradient replaces everything else;
 * otherwise the rectangle is fitted to the picture, cut to the fill, given its shadow and then
 * drawn, whole or in nine slices. The order matters, as the shadow takes the rectangle that
 * fitting and filling leave, and must lie under the picture.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>

#include "engine/assets/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/draw/Painter.h"

namespace kestrapine {
namespace {

constexpr int GradientBands = 24;

// Band 0 is at the top: in a height of 240 it covers 230 to 240. Neighbours compute their common
// edge and its colour by the same expression, so no seam shows between them.
void PaintGradient(Painter& painter, const Rect& rect, const Gradient& gradient, Color tint) {
  const auto heightAt = [&](int band) {
    return rect.y + rect.height * (GradientBands - band) / GradientBands;
  };
  const auto colorAt = [&](int band) { return gradient.At(static_cast<float>(band) / GradientBands) * tint; };
  for (int band = 0; band < GradientBands; ++band) {
    painter.Draw(
        ShapeMark{.rect = Rect::Between({rect.x, heightAt(band + 1)}, {rect.Max().x, heightAt(band)}),
                  .color = colorAt(band),
                  .bottomColor = colorAt(band + 1)});
  }
}

/// The corners of the nine parts, along the diagonal.
std::array<Vec2, 4> Cuts(const Rect& rect, Vec2 low, Vec2 high) {
  return {rect.Min(), rect.Min() + low, rect.Max() - high, rect.Max()};
}

Rect Part(const std::array<Vec2, 4>& cuts, int column, int row) {
  return Rect::Between({cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y});
}

void PaintSliced(Painter& painter, ShapeMark mark, Insets slices) {
  const Vec2 pictureSize = mark.texture->Size();
  // Borders wider than the rectangle shrink to meet in the middle: 80 in total across a width of
  // 40 gives 0.5. The cuts in the picture are not squeezed, so the borders are still shown whole.
  const Vec2 squeeze = mark.rect.Size() / glm::max(slices.Total(), mark.rect.Size());
  const auto cuts = Cuts(mark.rect, slices.Min() * squeeze, slices.Max() * squeeze);
  const auto pictureCuts = Cuts(mark.uv, slices.Min() / pictureSize, slices.Max() / pictureSize);
  // Otherwise each of the nine parts would be rounded by itself.
  mark.corners = {};
  for (int part = 0; part < 9; ++part) {
    mark.rect = Part(cuts, part % 3, part / 3);
    mark.uv = Part(pictureCuts, part % 3, part / 3);
    painter.Draw(mark);
  }
}

}  // namespace

void Image::LoadTexture(const std::string& path) {
  texture = Resources::Load<Texture>(path);
}

void Image::Paint(Painter& painter, const Rect& rect) {
  if (gradient) return PaintGradient(painter, rect, *gradient, color);
  if ((needsTexture && !texture) || fillAmount <= 0 || rect.IsEmpty()) return;

  ShapeMark mark{.rect = Fitted(rect), .color = color, .corners = corners, .outline = outline};
  // A picture is clipped, so that a partial fill hides some of it without squeezing the rest.
  if (fillAmount < 1 && texture) {
    painter.ClipTo(FilledPart(mark.rect));
  } else if (fillAmount < 1) {
    // A bar keeps its round ends, however short it is.
    const Rect filled = FilledPart(rect);
    // A bar of 200 by 20 with corners of 10 is never shorter than 20: a fill of 0.02 would leave
    // 4.
    const float ends = std::min({corners.top + corners.bottom, rect.width, rect.height});
    mark.rect = Rect::Between(filled.Min(), filled.Min() + glm::max(filled.Size(), ends));
  }
  if (shadow.color.a > 0) PaintShadow(painter, mark.rect);

  mark.texture = texture;
  if (texture && keepAspect && cropToFill) mark.uv = CroppedPart(mark.rect);
  mark.textureStamp = texture ? texture->Stamp() : 0;
  // A shine of exactly 0 or 1 counts as none too.
  mark.effects = {Clamp01(unpainted), shine > 0 && shine < 1 ? shine : 0};
  if (texture && slices != Insets{}) return PaintSliced(painter, mark, slices);
  painter.Draw(std::move(mark));
}

// A picture of 400 by 200 in a square of 300 has scales 0.75 and 1.5; the smaller one makes it 300
// by 150.
Rect Image::Fitted(const Rect& rect) const {
  if (!keepAspect || cropToFill || !texture) return rect;
  const Vec2 scales = rect.Size() / Vec2(texture->Size());
  const Vec2 reach = Vec2(texture->Size()) * std::min(scales.x, scales.y) / 2.0f;
  return Rect::Between(rect.Center() - reach, rect.Center() + reach);
}

// Needs a texture. For 400 by 200 in a square of 300, the scales 0.75 and 1.5 become 0.5 and 1,
// which shows the picture from 0.25 to 0.75 across and in full height.
Rect Image::CroppedPart(const Rect& rect) const {
  const Vec2 scales = rect.Size() / Vec2(texture->Size());
  const Vec2 shown = scales / std::max(scales.x, scales.y);
  return Rect::Between((Vec2(1) - shown) / 2.0f, (Vec2(1) + shown) / 2.0f);
}

void Image::PaintShadow(Painter& painter, const Rect& rect) const {
  ShapeMark mark{.rect = Rect::Between(rect.Min() + shadow.offset, rect.Max() + shadow.offset),
                 .color = shadow.color.WithAlpha(shadow.color.a * color.a),
                 .corners = corners,
                 .blur = shadow.blur};
  // The offset is negated to lead from the shadow back to the image, and the flag says whether the
  // image is opaque there. An outline leaves its middle open, so it is not given as a caster.
  if (!texture && outline <= 0) mark.caster = {-shadow.offset, color.a * painter.Alpha() >= 1};
  painter.Draw(std::move(mark));
}

}  // namespace kestrapine
