/*
 * Finds the largest allowed size at which a shaped text fits its box, then fixes the place of each
 * glyph. The constructor does all the work in order: TrySize sets `size` and `lines` together,
 * FillShortLastLines or CutWithEllipsis may rework the lines, and PlaceGlyphs turns them into the
 * run. Inner lengths are in ems, so they are divided by `size` on the way in and multiplied by it
 * on the way out. The caret methods read the same lines and StartOf, which keeps them in step with
 * the drawn glyphs.
 */
#include "engine/ui/text/TextBlock.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace kestrapine {
namespace {

// In ems.
constexpr float Tolerance = 0.002f;
/// Puts capitals, digits and Han characters about the middle of their line.
constexpr float BaselineDrop = 0.37f;
/// What one line needs of a box's height; the space between lines may be cut off above and below.
constexpr float InkHeight = 1.1f;
constexpr float InkOverhang = 0.5f;

constexpr float ShrinkStep = 0.96f;
constexpr float SmallestSize = 1;

/// The least share of the line above it that a paragraph's last line should have.
constexpr float ShortestLastLine = 0.4f;

}  // namespace

TextBlock::TextBlock(std::shared_ptr<const ShapedText> text, const TextStyle& style, Vec2 box)
    : text(std::move(text)), style(style), box(box) {
  // With a size of 30 and a minScale of 0.9, the sizes tried are 30, 28.8, 27.648 and 27: the last
  // step is held at the limit rather than passing it.
  const float smallest = std::max(style.size * Clamp01(style.minScale), SmallestSize);
  bool fits = TrySize(std::max(style.size, smallest));
  while (!fits && size > smallest) fits = TrySize(std::max(size * ShrinkStep, smallest));
  if (fits) FillShortLastLines();

  // The parameter `text` hides the member and has been moved from, hence `this->text`.
  overflows = !fits && !style.ellipsis && !this->text->Items().empty();
  const ShapedText ellipsis(!fits && style.ellipsis ? "…" : "");
  if (!ellipsis.Items().empty()) CutWithEllipsis(ellipsis);
  PlaceGlyphs(ellipsis);
}

bool TextBlock::IsFor(const ShapedText& otherText, const TextStyle& otherStyle, Vec2 otherBox) const {
  // The text is compared by address. The block shares ownership of its text, so no other text can
  // take that address meanwhile.
  return text.get() == &otherText && box == otherBox && style == otherStyle;
}

float TextBlock::NaturalWidth(const ShapedText& text) {
  float width = 0;
  for (std::size_t begin = 0; begin < text.Items().size();) {
    const Line line = NextLine(text, begin, Place::Unlimited);
    width = std::max(width, line.width);
    begin = line.end;
  }
  return width;
}

Rect TextBlock::CaretRect(std::size_t offset) const {
  // An offset where two lines meet belongs to the later one.
  std::size_t lineIndex = 0;
  while (lineIndex + 1 < lines.size() && ByteAt(lines[lineIndex + 1].begin) <= offset) ++lineIndex;
  Vec2 pen = StartOf(lineIndex);
  for (std::size_t index = lines[lineIndex].begin; index < lines[lineIndex].end; ++index) {
    const ShapedText::Item& item = text->Items()[index];
    if (item.byte >= offset) break;
    // Inside a ligature, the caret goes part of the way.
    const float bytes = std::max<float>(ByteAt(index + 1) - item.byte, 1);
    // For a two-byte "fi" glyph 0.6 em wide, the offset between its letters moves the pen 0.3 em.
    // Glyphs that share a byte span none, which counts as one, so each is passed whole.
    pen.x += item.advance * std::min((offset - item.byte) / bytes, 1.0f);
  }
  return {pen.x * size, (pen.y - InkHeight / 2) * size, 0, InkHeight * size};
}

std::size_t TextBlock::OffsetAt(Vec2 point) const {
  // StartOf gives the middle of a line, so rounding finds the nearest one. With a line height of
  // 1.2 and the first middle at 3.0, a point at 1.9 gives 0.92, the second line.
  const float linesDown = std::round((StartOf(0).y - point.y / size) / style.lineHeight);
  const std::size_t lineIndex = std::clamp<float>(linesDown, 0, lines.size() - 1);
  const Line& line = lines[lineIndex];
  float pen = StartOf(lineIndex).x;
  for (std::size_t index = line.begin; index < line.end; ++index) {
    const ShapedText::Item& item = text->Items()[index];
    // The left half of a glyph gives the offset before it, the right half the one after. A click
    // past a newline stays before it.
    if (item.isNewline || point.x / size < pen + item.advance / 2) return item.byte;
    pen += item.advance;
  }
  return ByteAt(line.end);
}

std::vector<TextBlock::Line> TextBlock::Break(const ShapedText& text, float maxWidth) {
  // Even an empty text gives one line, so `lines` is never empty; StartOf(0) and `lines.back()`
  // rely on that.
  std::vector<Line> lines{NextLine(text, 0, maxWidth)};
  while (lines.back().end < text.Items().size()) lines.push_back(NextLine(text, lines.back().end, maxWidth));
  return lines;
}

TextBlock::Line TextBlock::NextLine(const ShapedText& text, std::size_t begin, float maxWidth) {
  const auto& items = text.Items();
  Line line{begin, begin};
  std::optional<Line> upToLastWord;
  for (float pen = 0; line.end < items.size();) {
    const ShapedText::Item& item = items[line.end];
    // A line takes at least one item, so breaking moves on however narrow the box is. Glyphs that
    // share a byte are not parted.
    const bool mayEndHere = line.end > begin && items[line.end - 1].byte != item.byte;
    if (mayEndHere && item.mayStartLine) upToLastWord = line;
    pen += item.advance;
    // With advances of 0.5 and a width of 2, "ab cd" overflows at "d" and goes back to the line
    // noted before "c": three items, 1.0 wide. Spaces may run past the edge. Only a line with no
    // such place to go back to is marked as splitting a word.
    if (mayEndHere && !item.isSpace && pen > maxWidth + Tolerance) {
      line.splitsWord = true;
      return upToLastWord.value_or(line);
    }
    ++line.end;
    if (!item.isSpace) line.width = pen;
    if (item.isNewline) break;
  }
  return line;
}

bool TextBlock::TrySize(float candidate) {
  // Size and lines stay as set even when the try fails, so the last try is what gets cut or
  // overflows. MaxLines reads both, so they come first.
  size = candidate;
  const Vec2 room = box / size + Tolerance;
  lines = Break(*text, style.wraps ? box.x / size : Place::Unlimited);
  const auto fitsAcross = [&](const Line& line) { return !line.splitsWord && line.width <= room.x; };
  return room.y >= InkHeight && lines.size() <= MaxLines() &&
         std::all_of(lines.begin(), lines.end(), fitsAcross);
}

bool TextBlock::HasShortLastLine() const {
  const auto& items = text->Items();
  const auto endsParagraph = [&](const Line& line) {
    return line.end == items.size() || items[line.end - 1].isNewline;
  };
  const auto isStub = [&](const Line& above, const Line& line) {
    return !endsParagraph(above) && endsParagraph(line) && line.width < above.width * ShortestLastLine;
  };
  return std::adjacent_find(lines.begin(), lines.end(), isStub) != lines.end();
}

void TextBlock::FillShortLastLines() {
  const auto isNarrower = [](const Line& left, const Line& right) { return left.width < right.width; };
  const auto splitsWord = [](const Line& line) { return line.splitsWord; };
  while (HasShortLastLine()) {
    const float widest = std::max_element(lines.begin(), lines.end(), isNarrower)->width;
    // NextLine grants one Tolerance, so two are taken off to make the widest line give something
    // up. Each round thus has a smaller widest line, and the loop ends.
    std::vector<Line> narrower = Break(*text, widest - 2 * Tolerance);
    if (narrower.size() != lines.size() || std::any_of(narrower.begin(), narrower.end(), splitsWord)) return;
    // One wide character can be made no narrower.
    if (std::max_element(narrower.begin(), narrower.end(), isNarrower)->width >= widest) return;
    lines = std::move(narrower);
  }
}

std::size_t TextBlock::MaxLines() const {
  // The first line needs only InkHeight. A box 5 ems high with a line height of 1.2 leaves 3.902 /
  // 1.2 = 3.25, so 4 lines. The clamp keeps at least one line.
  const float furtherLines = (box.y / size + Tolerance - InkHeight) / style.lineHeight;
  return 1 + std::clamp<float>(furtherLines, 0, lines.size());
}

void TextBlock::CutWithEllipsis(const ShapedText& ellipsis) {
  const float room = box.x / size;
  // Must be known before the resize, after which no line would seem dropped.
  const bool dropsLines = lines.size() > MaxLines();
  if (dropsLines) lines.resize(MaxLines());
  for (Line& line : lines) {
    if (line.width <= room + Tolerance && !(dropsLines && &line == &lines.back())) continue;
    const float ellipsisWidth = NaturalWidth(ellipsis);
    line.end = line.begin;
    float pen = line.width = 0;
    // Runs on past the line's old end, so the last line kept can take in text from the dropped
    // ones. With a room of 5, an ellipsis of 1 and advances of 0.5, 8 glyphs stay.
    for (; line.end < text->Items().size(); ++line.end) {
      const ShapedText::Item& item = text->Items()[line.end];
      pen += item.advance;
      if (item.isNewline || pen + ellipsisWidth > room) break;
      if (!item.isSpace) line.width = pen;
    }
    line.width += ellipsisWidth;
    line.hasEllipsis = true;
  }
}

void TextBlock::PlaceGlyphs(const ShapedText& ellipsis) {
  const auto place = [this](const ShapedText::Item& item, Vec2& pen) {
    if (!item.isSpace) run.items.push_back({item.font, item.id, pen + item.offset});
    pen.x += item.advance;
  };
  Vec2 min(Place::Unlimited);
  Vec2 max(-Place::Unlimited);
  for (std::size_t lineIndex = 0; lineIndex < lines.size(); ++lineIndex) {
    const Line& line = lines[lineIndex];
    const Vec2 start = StartOf(lineIndex);
    min = glm::min(min, start - Vec2(0, InkHeight / 2));
    max = glm::max(max, start + Vec2(line.width, InkHeight / 2));
    Vec2 pen = start - Vec2(0, BaselineDrop);
    for (std::size_t index = line.begin; index < line.end; ++index) place(text->Items()[index], pen);
    if (!line.hasEllipsis) continue;
    // The pen may stand after spaces that the width leaves out; going back puts the ellipsis right
    // behind the last word.
    pen.x = start.x + line.width - NaturalWidth(ellipsis);
    for (const ShapedText::Item& item : ellipsis.Items()) place(item, pen);
  }
  run.bounds = Rect::Between(min - InkOverhang, max + InkOverhang);
}

Vec2 TextBlock::StartOf(std::size_t lineIndex) const {
  const Vec2 extent(lines[lineIndex].width, lines.size() * style.lineHeight);
  // Each line is aligned by its own width, but the height is that of all lines together, so the
  // block moves up or down as one.
  const Vec2 corner = (box / size - extent) * PointOf(style.align);
  return corner + Vec2(0, extent.y - (lineIndex + 0.5f) * style.lineHeight);
}

std::size_t TextBlock::ByteAt(std::size_t itemIndex) const {
  return itemIndex < text->Items().size() ? text->Items()[itemIndex].byte : text->ByteCount();
}

}  // namespace kestrapine
