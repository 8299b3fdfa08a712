/*
 * Turns marks, in their order, into quads placed in screen pixels. A plain upright rectangle
 * becomes one snapped quad; other shapes get quads that carry what the shader needs to compute
 * their edge, with a large interior kept apart from it. Text becomes a quad for each glyph found
 * in the atlas. Glyphs without room are left out, so the caller must check the atlas and
 * tessellate again.
 */
#include "engine/ui/draw/Tessellation.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/draw/GlyphAtlas.h"
#include "engine/ui/text/GlyphRun.h"

namespace kestrapine {
namespace {

// In pixels.
constexpr float SmoothEdgeWidth = 1.4f;
// Given to filled shapes as their outline width, so large that the shader's inner border does not
// come into play.
constexpr float NoOutline = 1e4f;
/// A smaller interior is not worth drawing apart from its edge.
constexpr float LeastInteriorArea = 48 * 48;

/// How far inside a rounded rectangle, in radii, the largest plain one lies.
constexpr float CornerCut = 0.3f;
/// Glyphs are kept in this many sizes to a pixel, and for this many pen positions within one.
constexpr float SizeSteps = 2;
constexpr float PenSteps = 3;

// Goes round the rectangle, y up; the index pattern and the ring of edge quads rely on this order.
constexpr std::array<Vec2, 4> UnitCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

Vec2 PointIn(const Rect& rect, Vec2 share) {
  return rect.Min() + rect.Size() * share;
}

// The shader scales all four channels by coverage, which suits colours already multiplied by
// alpha: red at half alpha is (0.5, 0, 0, 0.5).
Vec4 Premultiplied(Color color) {
  return Vec4(color.r, color.g, color.b, 1) * Clamp01(color.a);
}

BatchState StateOf(const Mark& mark, unsigned features) {
  if (mark.clip.radius > 0) features |= BatchState::RoundedClip;
  return {mark.camera, mark.clip, features};
}

/// Makes the quads of one shape, working in pixels from its centre along its own axes.
class ShapeQuads {
 public:
  ShapeQuads(const Mark& mark, const ShapeMark& shape)
      : mark(mark), shape(shape), scale(mark.transform.Scale()), halfSize(shape.rect.Size() * scale / 2.0f) {
    const float unit = std::min(scale.x, scale.y);
    // Radii stop at half the shorter side: in a box of 40 by 20, a radius of 30 becomes 10.
    const Vec2 radii =
        glm::min(Vec2(shape.corners.top, shape.corners.bottom) * unit, std::min(halfSize.x, halfSize.y));
    const float outline = shape.outline * unit;
    edgeReach = std::max(shape.blur * unit, SmoothEdgeWidth / 2);
    // The last value is the slope of the fade, which runs from full at `edgeReach` inside to
    // nothing at `edgeReach` outside.
    edge = {radii, outline > 0 ? outline : NoOutline, 0.5f / edgeReach};
    const float shownDepth =
        shape.caster ? glm::length(shape.caster->offset * scale) + SmoothEdgeWidth : edgeReach;
    // On the diagonal an arc cuts about 0.293 radii into its corner, so 0.3 clears it. A radius of
    // 20 without outline or blur gives 6 + 0.7 pixels.
    edgeDepth = std::max(radii.x, radii.y) * CornerCut + outline + shownDepth;
  }

  void AddTo(Batches& batches) const {
    if (IsPlain()) return batches.Add(State(0), SnappedQuad());
    const UiQuad outer = Quad(halfSize + edgeReach);
    const Vec2 interior = halfSize - edgeDepth;
    // The sign of x is tested because two negative sides would give a positive area; a negative y
    // alone makes the product negative.
    if (interior.x <= 0 || 4 * interior.x * interior.y < LeastInteriorArea) {
      return batches.Add(State(BatchState::Edge), outer);
    }
    const UiQuad inner = Quad(interior);
    // Four trapezoids between the outer and inner quads; the remainder joins the last corner to
    // the first.
    std::array<UiQuad, 4> ring;
    for (int side = 0; side < 4; ++side) {
      const int next = (side + 1) % 4;
      ring[side] = {outer[side], outer[next], inner[next], inner[side]};
    }
    batches.Add(State(BatchState::Edge), ring);
    // The middle of an outline is hollow, and that of a shadow lies under its caster, so neither
    // gets an interior.
    if (shape.outline <= 0 && !shape.caster) batches.Add(State(0), inner);
  }

 private:
  bool IsPlain() const {
    return shape.corners == Corners{} && shape.outline <= 0 && shape.blur <= 0 && !shape.caster &&
           mark.transform.IsUpright();
  }

  BatchState State(unsigned features) const {
    if (shape.texture) features |= BatchState::Textured;
    if (shape.caster && !shape.caster->isOpaque) features |= BatchState::Cutout;
    if (shape.effects != PictureEffects{}) features |= BatchState::Effects;
    BatchState state = StateOf(mark, features);
    // Reads the finished features, to which `StateOf` may have added a rounded clip. Textured
    // shapes are thus blended too.
    state.isOpaque =
        state.features == 0 && shape.color.a >= 1 && shape.bottomColor.value_or(shape.color).a >= 1;
    state.texture = shape.texture.get();
    state.effects = shape.effects;
    return state;
  }

  UiQuad Quad(Vec2 reach) const {
    UiQuad quad;
    for (int corner = 0; corner < 4; ++corner) {
      const Vec2 point = (UnitCorners[corner] * 2.0f - 1.0f) * reach;
      // Passes 1 where the quad reaches beyond the rectangle: a reach of 10.7 over a half size of
      // 10 gives 1.035.
      const Vec2 share = point / halfSize / 2.0f + 0.5f;
      const Color color = Lerp(shape.bottomColor.value_or(shape.color), shape.color, share.y);
      // A shadow uses these coordinates for the point as seen from its caster's centre, from which
      // the shader cuts the caster out.
      const Vec2 uv = shape.caster ? point - shape.caster->offset * scale : PointIn(shape.uv, share);
      quad[corner] = {mark.transform.ToScreen(shape.rect.Center() + point / scale), Premultiplied(color), uv,
                      Vec4(point, halfSize), edge};
    }
    return quad;
  }

  /// On whole pixels, so that neighbours meet without a seam and a hairline never vanishes.
  UiQuad SnappedQuad() const {
    const Vec2 min = glm::round(mark.transform.ToScreen(shape.rect.Min()));
    // At least one pixel: an extent from 10.2 to 10.4 becomes 10 to 11.
    const Vec2 max = glm::max(glm::round(mark.transform.ToScreen(shape.rect.Max())), min + 1.0f);
    UiQuad quad = Quad(halfSize);
    for (int corner = 0; corner < 4; ++corner)
      quad[corner].position = glm::mix(min, max, UnitCorners[corner]);
    return quad;
  }

  const Mark& mark;
  const ShapeMark& shape;
  // Must stay declared before `halfSize`, whose initialiser reads it.
  Vec2 scale;
  Vec2 halfSize;
  Vec4 edge;
  /// How far the edge's pixels lie outside the rectangle, and inside it.
  float edgeReach;
  float edgeDepth;
};

void AddText(const Mark& mark, const TextMark& text, GlyphAtlas& atlas, Batches& batches) {
  const Vec2 shownSize = mark.transform.Scale() * text.size;
  // Half-pixel steps keep the number of stored sizes small: 17.3 becomes 17.5.
  const float pixelsPerEm = std::clamp(std::round(std::max(shownSize.x, shownSize.y) * SizeSteps) / SizeSteps,
                                       1.0f, GlyphAtlas::MaxPixelsPerEm);
  const Vec2 mismatch = glm::abs(shownSize - pixelsPerEm);
  // Glyphs that are turned, stretched or beyond the largest size follow the transform instead of
  // the pixel grid.
  const bool isOnPixels = mark.transform.IsUpright() && std::max(mismatch.x, mismatch.y) <= 1 / SizeSteps;
  const float unitsPerPixel = text.size / pixelsPerEm;

  std::vector<UiQuad> quads;
  quads.reserve(text.run->items.size());
  for (const GlyphRun::Item& item : text.run->items) {
    const Vec2 pen = mark.transform.ToScreen(text.origin + item.pen * text.size);
    ScreenTransform placement{mark.transform.right * unitsPerPixel, mark.transform.up * unitsPerPixel, pen};
    float shift = 0;
    if (isOnPixels) {
      // A pen at 10.7 gives step 32, so the glyph stands at pixel 10 with a shift of 2/3. A pen at
      // 10.9 gives step 33, which is pixel 11 with no shift.
      const float step = std::round(pen.x * PenSteps);
      placement = {.origin = {std::floor(step / PenSteps), std::round(pen.y)}};
      shift = (step - placement.origin.x * PenSteps) / PenSteps;
    }
    const GlyphAtlas::Entry& entry = atlas.Get(*item.font, item.id, pixelsPerEm, shift);
    // Blank, or without room in the atlas.
    if (entry.rect.IsEmpty()) continue;
    // Coloured glyphs keep their own colours and take just the text's alpha.
    const Vec4 color = Premultiplied(entry.isColored ? Color::White().WithAlpha(text.color.a) : text.color);
    UiQuad& quad = quads.emplace_back();
    for (int corner = 0; corner < 4; ++corner) {
      const Vec2 share = UnitCorners[corner];
      quad[corner] = {placement.ToScreen(PointIn(entry.rect, share)), color, PointIn(entry.uv, share)};
    }
  }
  batches.Add(StateOf(mark, BatchState::Textured), quads);
}

}  // namespace

Batches Tessellate(std::span<const Mark> marks, GlyphAtlas& atlas) {
  Batches batches;
  for (const Mark& mark : marks) {
    if (const auto* shape = std::get_if<ShapeMark>(&mark.content)) {
      ShapeQuads(mark, *shape).AddTo(batches);
    } else {
      AddText(mark, std::get<TextMark>(mark.content), atlas, batches);
    }
  }
  return batches;
}

}  // namespace kestrapine
