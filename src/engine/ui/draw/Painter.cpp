/*
 * Records marks with the camera, transform and clip in force at that moment, and multiplies the
 * groups' alpha into their colours, so that a mark needs nothing else to be drawn.
 */
#include "engine/ui/draw/Painter.h"

#include "engine/ui/text/GlyphRun.h"

namespace kestrapine {

void Painter::ClipTo(const Rect& rect) {
  clip.rect = clip.rect.Intersection(transform.Around(rect));
}

void Painter::Draw(ShapeMark shape) {
  // Blur spreads beyond the rectangle, so a shape just outside the clip may still show.
  if (shape.rect.IsEmpty() || !Shows(shape.rect.Min() - shape.blur, shape.rect.Max() + shape.blur)) return;
  shape.color.a *= alpha;
  if (shape.bottomColor) shape.bottomColor->a *= alpha;
  marks.push_back({camera, transform, clip, std::move(shape)});
}

void Painter::Draw(TextMark text) {
  // The run's bounds are in ems, hence the scaling by size.
  const Rect& bounds = text.run->bounds;
  if (!Shows(text.origin + bounds.Min() * text.size, text.origin + bounds.Max() * text.size)) return;
  text.color.a *= alpha;
  marks.push_back({camera, transform, clip, std::move(text)});
}

bool Painter::Shows(Vec2 localMin, Vec2 localMax) const {
  const Rect shown = transform.Around(Rect::Between(localMin, localMax)).Intersection(clip.rect);
  return shown.width > 0 && shown.height > 0;
}

}  // namespace kestrapine
