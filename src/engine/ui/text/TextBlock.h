#pragma once

#include <memory>
#include <vector>

#include "engine/ui/TextStyle.h"
#include "engine/ui/text/GlyphRun.h"
#include "engine/ui/text/ShapedText.h"

namespace kestrapine {

/// Shaped text broken into lines and fitted into a box. Points count from the box's bottom left.
class TextBlock {
 public:
  TextBlock(std::shared_ptr<const ShapedText> text, const TextStyle& style, Vec2 box);

  bool IsFor(const ShapedText& otherText, const TextStyle& otherStyle, Vec2 otherBox) const;
  /// The width in ems of the longest line when none is wrapped.
  static float NaturalWidth(const ShapedText& text);

  /// The em after shrinking.
  float Size() const { return size; }
  float Height() const { return lines.size() * style.lineHeight * size; }
  int LineCount() const { return lines.size(); }
  bool Overflows() const { return overflows; }
  const GlyphRun& Run() const { return run; }

  Rect CaretRect(std::size_t offset) const;
  std::size_t OffsetAt(Vec2 point) const;

 private:
  /// A range of the text's items, with lengths in ems.
  struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    /// Without the spaces at its end.
    float width = 0;
    bool splitsWord = false;
    bool hasEllipsis = false;
  };

  static std::vector<Line> Break(const ShapedText& text, float maxWidth);
  static Line NextLine(const ShapedText& text, std::size_t begin, float maxWidth);

  /// True when it all fits at that size.
  bool TrySize(float candidate);
  bool HasShortLastLine() const;
  /// Breaks earlier, without adding a line, so that no paragraph ends in a lone word or character.
  void FillShortLastLines();
  std::size_t MaxLines() const;
  void CutWithEllipsis(const ShapedText& ellipsis);
  void PlaceGlyphs(const ShapedText& ellipsis);
  /// The left end of the line's middle, in ems.
  Vec2 StartOf(std::size_t lineIndex) const;
  std::size_t ByteAt(std::size_t itemIndex) const;

  std::shared_ptr<const ShapedText> text;
  TextStyle style;
  Vec2 box;
  float size = 0;
  bool overflows = false;
  std::vector<Line> lines;
  GlyphRun run;
};

}  // namespace kestrapine
