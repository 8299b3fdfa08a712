#pragma once

#include <string>

namespace kestrapine {

class Font;

/// The installed fonts that text is set in. Each is opened when a character first needs it.
class Fonts {
 public:
  /// Family names. Text is bold; what its family lacks comes from Noto Sans CJK, then from any font.
  static void SetFamilies(std::string text, std::string icons);
  /// A tag such as "en", "ja" or "zh-TW". It chooses the forms of Han characters and the line breaks.
  static void SetLanguage(std::string tag);
  static const std::string& Language();
  /// Changes whenever text must be shaped again.
  static int Revision();

  /// The text family's font when none has the character. Throws when no font is installed at all.
  static Font& For(char32_t character);
  static Font& ForIcons();
};

}  // namespace kestrapine
