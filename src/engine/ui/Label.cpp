/*
 * Shapes text, sets it into a block of the node's size and draws that, keeping each stage until
 * its input changes. Queries and painting go through `Fit`, which checks the cached block against
 * the glyphs, style and size. Fields such as `style` can therefore be changed directly, without a
 * call to drop the caches.
 */
#include "engine/ui/Label.h"

#include "engine/ui/UiRect.h"
#include "engine/ui/draw/Painter.h"
#include "engine/ui/text/TextBlock.h"

namespace kestrapine {
namespace {

/// More than any text needs.
constexpr float FreeHeight = 1e6f;

}  // namespace

Label::Label(std::string text, const TextStyle& style) : style(style), text(std::move(text)) {
  // Copied only here; `Paint` draws with `color`, so a later change to `style.color` does not
  // reach it.
  color = style.color;
}

void Label::SetText(std::string value) {
  if (text == value) return;
  text = std::move(value);
  shaped = nullptr;
}

bool Label::Overflows() {
  return !isScrolled && Block().Overflows();
}

bool Label::HasMissingGlyphs() {
  return Shaped().HasMissingGlyphs();
}

float Label::ShownSize() {
  return Block().Size();
}

int Label::LineCount() {
  return Block().LineCount();
}

// A block measures from the rectangle's lowest corner, so the corner is added here and subtracted
// in `OffsetAt`.
Rect Label::CaretRect(std::size_t offset) {
  const Vec2 corner = GetRect().LocalRect().Min();
  const Rect caret = Block().CaretRect(offset);
  return Rect::Between(caret.Min() + corner, caret.Max() + corner);
}

std::size_t Label::OffsetAt(Vec2 localPoint) {
  return Block().OffsetAt(localPoint - GetRect().LocalRect().Min());
}

void Label::Paint(Painter& painter, const Rect& rect) {
  if (text.empty()) return;
  const TextBlock& shown = Fit(block, rect.Size());
  if (fillAmount < 1) painter.ClipTo(FilledPart(rect));
  // The pointer to the run shares ownership of the block, which keeps the run alive even if the
  // label replaces its block.
  painter.Draw(TextMark{{block, &shown.Run()}, rect.Min(), shown.Size(), color});
}

float Label::ContentSize(Axis axis) {
  if (axis == Horizontal) return TextBlock::NaturalWidth(Shaped()) * style.size;
  // Measured in a cache of its own, so that it does not push out the block that `Paint` uses.
  return text.empty() ? 0 : Fit(freeBlock, {GetRect().Size().x, FreeHeight}).Height();
}

const ShapedText& Label::Shaped() {
  if (!shaped || shaped->IsStale()) shaped = std::make_shared<ShapedText>(text);
  return *shaped;
}

const TextBlock& Label::Fit(std::shared_ptr<const TextBlock>& cache, Vec2 size) {
  // Must come first: it may replace `shaped`, from which the new block is made.
  const ShapedText& glyphs = Shaped();
  if (!cache || !cache->IsFor(glyphs, style, size)) cache = std::make_shared<TextBlock>(shaped, style, size);
  return *cache;
}

const TextBlock& Label::Block() {
  return Fit(block, GetRect().Size());
}

}  // namespace kestrapine
