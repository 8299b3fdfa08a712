#pragma once

#include <string>
#include <vector>

#include "engine/ui/text/Font.h"

namespace kestrapine {

/// A text as one long row of glyphs, with the places where a line may end. It holds for any size.
class ShapedText {
 public:
  struct Item : Glyph {
    bool mayStartLine = false;
    /// Takes no room at the end of a line.
    bool isSpace = false;
    bool isNewline = false;
  };

  explicit ShapedText(const std::string& text);

  const std::vector<Item>& Items() const { return items; }
  std::size_t ByteCount() const { return byteCount; }
  bool HasMissingGlyphs() const;
  /// The fonts or the language have changed since.
  bool IsStale() const;

 private:
  std::vector<Item> items;
  std::size_t byteCount;
  int fontRevision;
};

}  // namespace kestrapine
