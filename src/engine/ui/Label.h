#pragma once

#include <memory>
#include <string>

#include "engine/ui/Drawable.h"
#include "engine/ui/TextStyle.h"

namespace kestrapine {

class ShapedText;
class TextBlock;

/// Plain UTF-8 text, never markup. Bytes that are not UTF-8 show as replacement marks.
class Label : public Drawable {
 public:
  explicit Label(std::string text = "", const TextStyle& style = {});

  TextStyle style;
  /// Something slides the text behind a mask, so that running past the rectangle is no overflow.
  bool isScrolled = false;

  const std::string& Text() const { return text; }
  void SetText(std::string value);

  /// The text does not fit its rectangle even when shrunk, and no ellipsis cuts it.
  bool Overflows();
  /// No installed font has one of its characters.
  bool HasMissingGlyphs();
  /// The em after shrinking.
  float ShownSize();
  int LineCount();

  /// The caret before the character at a byte offset, as a line of no width in the node's own space.
  Rect CaretRect(std::size_t offset);
  /// The byte offset of the caret nearest to a point of the node's own space.
  std::size_t OffsetAt(Vec2 localPoint);

  void Paint(Painter& painter, const Rect& rect) override;
  /// At full size: the width unwrapped, the height at the present width.
  float ContentSize(Axis axis) override;

 private:
  const ShapedText& Shaped();
  const TextBlock& Fit(std::shared_ptr<const TextBlock>& cache, Vec2 size);
  const TextBlock& Block();

  std::string text;
  std::shared_ptr<const ShapedText> shaped;
  std::shared_ptr<const TextBlock> block;
  /// Set in a box of unlimited height.
  std::shared_ptr<const TextBlock> freeBlock;
};

}  // namespace kestrapine
