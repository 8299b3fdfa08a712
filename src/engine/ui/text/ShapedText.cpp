/*
 * Turns a UTF-8 text into a flat row of glyphs, each marked with whether a line may start there.
 * ShapeByFont cuts the text into runs of one font and shapes them, while FindBreaks asks ICU where
 * lines may break. The constructor joins the two by byte offset, so both must count in bytes of
 * the same string. Fonts and language come from the shared state behind Fonts, whose revision is
 * kept to tell later whether the row is out of date.
 */
#include "engine/ui/text/ShapedText.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string_view>

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utext.h>

#include "engine/ui/text/Fonts.h"

namespace kestrapine {
namespace {

/// Moves `offset` past the character.
UChar32 ReadCharacter(const std::string& text, int& offset) {
  // Malformed bytes read as U+FFFD and still move `offset` on, so a loop over the text comes to
  // its end. `offset` must be below the text's size.
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  UChar32 character = 0;
  U8_NEXT_OR_FFFD(bytes, offset, static_cast<int>(text.size()), character);
  return character;
}

UChar32 CharacterAt(const std::string& text, int offset) {
  return ReadCharacter(text, offset);
}

/// Accents and joiners must be shaped in one font with what they follow.
bool ClingsToPrevious(UChar32 character) {
  return u_getCombiningClass(character) != 0 ||
         u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

std::vector<Glyph> ShapeByFont(const std::string& text) {
  std::vector<Glyph> glyphs;
  Font* runFont = nullptr;
  int runStart = 0;
  for (int offset = 0; offset < std::ssize(text);) {
    const int start = offset;
    const UChar32 character = ReadCharacter(text, offset);
    // An "e" followed by U+0301 stays in the font of the "e", whatever font the accent alone would
    // get. An accent that opens the text has no run to join, so it is looked up like any other
    // character.
    Font* font = runFont && ClingsToPrevious(character) ? runFont : &Fonts::For(character);
    if (font == runFont) continue;
    if (runFont) runFont->Shape(text, runStart, start, Fonts::Language(), glyphs);
    runFont = font;
    runStart = start;
  }
  // The loop shapes a run only when the next one starts, which leaves the last run to be shaped
  // here.
  if (runFont) runFont->Shape(text, runStart, text.size(), Fonts::Language(), glyphs);
  return glyphs;
}

/// Null when the rules cannot be loaded.
icu::BreakIterator* LineBreaker() {
  static std::map<std::string, std::unique_ptr<icu::BreakIterator>> byLanguage;
  auto& breaker = byLanguage[Fonts::Language()];
  // A breaker that failed to load stays null here, so the next call tries again.
  if (!breaker) {
    // Japanese reads best when it is broken between phrases.
    const std::string rules = Fonts::Language() == "ja" ? "ja@lb=strict;lw=phrase" : Fonts::Language();
    UErrorCode status = U_ZERO_ERROR;
    breaker.reset(icu::BreakIterator::createLineInstance(icu::Locale(rules.c_str()), status));
  }
  return breaker.get();
}

/// Null when the rules cannot be loaded.
icu::BreakIterator* ChineseWordBreaker() {
  UErrorCode status = U_ZERO_ERROR;
  static const std::unique_ptr<icu::BreakIterator> breaker(
      icu::BreakIterator::createWordInstance(icu::Locale::getChinese(), status));
  return breaker.get();
}

/// One flag for each byte, and one for the end.
std::vector<bool> FindBoundaries(const std::string& text, icu::BreakIterator* breaker) {
  std::vector<bool> breaks(text.size() + 1);
  UErrorCode status = U_ZERO_ERROR;
  // Read as UTF-8, the text gives boundaries in bytes, the unit of Glyph::byte. A UTF-16 string
  // would give other offsets.
  const icu::LocalUTextPointer source(utext_openUTF8(nullptr, text.data(), text.size(), &status));
  if (!breaker) return breaks;
  breaker->setText(source.getAlias(), status);
  for (int offset = breaker->first(); offset != icu::BreakIterator::DONE; offset = breaker->next()) {
    breaks[offset] = true;
  }
  return breaks;
}

std::vector<bool> FindBreaks(const std::string& text) {
  std::vector<bool> breaks = FindBoundaries(text, LineBreaker());
  if (!Fonts::Language().starts_with("zh") || !ChineseWordBreaker()) return breaks;
  // Chinese may be broken almost anywhere, but short texts read better with their words whole.
  const std::vector<bool> words = FindBoundaries(text, ChineseWordBreaker());
  for (std::size_t offset = 0; offset < breaks.size(); ++offset)
    breaks[offset] = breaks[offset] && words[offset];
  return breaks;
}

bool IsHangul(UChar32 character) {
  return uscript_hasScript(character, USCRIPT_HANGUL);
}

bool IsHiragana(UChar32 character) {
  return ublock_getCode(character) == UBLOCK_HIRAGANA;
}

/// The standard rules would also break a Korean word between its syllables, and a Japanese verb inside its
/// ending.
bool IsInsideWord(UChar32 previous, UChar32 character) {
  constexpr std::u32string_view Particles = U"はがをにのでともへてら";
  constexpr std::u32string_view PolitePrefixes = U"おご";
  if (PolitePrefixes.find(previous) != PolitePrefixes.npos) return true;
  // The ending べます stays whole, since neither べ nor ま is a particle, but a line may start after は.
  if (IsHiragana(previous) && IsHiragana(character)) return Particles.find(previous) == Particles.npos;
  // Where Hangul touches any other character, a line may start only after whitespace.
  return (IsHangul(character) || IsHangul(previous)) && !u_isWhitespace(previous);
}

}  // namespace

ShapedText::ShapedText(const std::string& text) : byteCount(text.size()), fontRevision(Fonts::Revision()) {
  if (text.empty()) return;
  const std::vector<bool> breaks = FindBreaks(text);
  UChar32 previous = ' ';
  for (const Glyph& glyph : ShapeByFont(text)) {
    const UChar32 character = CharacterAt(text, glyph.byte);
    const bool isControl = u_charType(character) == U_CONTROL_CHAR;
    // Several glyphs can share a byte, such as a letter and an accent drawn apart from it. Only
    // the first of them may start a line.
    const bool startsCluster = items.empty() || items.back().byte != glyph.byte;
    Item item{glyph, breaks[glyph.byte] && startsCluster && !IsInsideWord(previous, character),
              isControl || u_isWhitespace(character), character == '\n'};
    // Whatever width the font gives a newline or tab is dropped, so it does not move the pen.
    if (isControl) item.advance = 0;
    items.push_back(item);
    previous = character;
  }
}

bool ShapedText::HasMissingGlyphs() const {
  // Control characters count as spaces, so a font without a glyph for the newline does not make
  // the text look incomplete.
  return std::any_of(items.begin(), items.end(),
                     [](const Item& item) { return item.id == 0 && !item.isSpace; });
}

bool ShapedText::IsStale() const {
  return fontRevision != Fonts::Revision();
}

}  // namespace kestrapine
