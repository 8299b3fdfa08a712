/*
 * Picks a font for each character and opens each font file once. Fonts::For answers from a cache
 * by character; on a miss, Choose tries the text family, then an emoji or CJK family, then
 * whatever fontconfig finds for that character. All of this shares the one `library`. Its settings
 * go through Change, which drops the cached choices and moves the revision on together.
 */
#include "engine/ui/text/Fonts.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include <fontconfig/fontconfig.h>
#include <unicode/uchar.h>

#include "engine/ui/text/Font.h"

namespace kestrapine {
namespace {

constexpr const char* EmojiFamily = "Noto Color Emoji";

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

struct Library {
  std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config{nullptr, FcConfigDestroy};
  /// Never emptied, for shaped text points at them.
  std::map<std::pair<std::string, int>, Font> byFile;
  // Stays valid when the settings change, since the family's name is the key; only the choices by
  // character depend on the settings.
  std::unordered_map<std::string, Font*> byFamily;
  std::unordered_map<char32_t, Font*> byCharacter;

  std::string textFamily = "sans-serif";
  std::string iconFamily = "Material Icons";
  std::string language = "en";
  int revision = 0;
};

Library library;

const FcChar8* Bytes(const std::string& text) {
  return reinterpret_cast<const FcChar8*>(text.c_str());
}

/// The installed font nearest to a bold one of that family, which has the character unless that is 0.
Font& Match(const std::string& family, char32_t character) {
  if (!library.config) library.config.reset(FcInitLoadConfigAndFonts());
  const Pattern wanted(FcPatternCreate(), FcPatternDestroy);
  FcPatternAddString(wanted.get(), FC_FAMILY, Bytes(family));
  FcPatternAddInteger(wanted.get(), FC_WEIGHT, FC_WEIGHT_BOLD);
  if (character != 0) {
    FcCharSet* characters = FcCharSetCreate();
    FcCharSetAddChar(characters, character);
    FcPatternAddCharSet(wanted.get(), FC_CHARSET, characters);
    // The pattern holds a reference of its own to the set, so ours is released at once.
    FcCharSetDestroy(characters);
  }
  // fontconfig expects both substitutions before a match: the configured rules first, then
  // defaults for what is still unset.
  FcConfigSubstitute(library.config.get(), wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());

  FcResult result = FcResultNoMatch;
  const Pattern found(FcFontMatch(library.config.get(), wanted.get(), &result), FcPatternDestroy);
  FcChar8* file = nullptr;
  if (!found || FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch) {
    throw std::runtime_error("The font " + family + " is not installed, nor is any other");
  }
  int index = 0;
  FcPatternGetInteger(found.get(), FC_INDEX, 0, &index);
  const std::string path = reinterpret_cast<const char*>(file);
  // Builds a Font only for a new pair of file and index, so two families that resolve to one face
  // share it.
  return library.byFile.try_emplace({path, index}, path, index).first->second;
}

Font& OfFamily(const std::string& family) {
  // If Match throws, the slot stays null and the next call searches again.
  Font*& font = library.byFamily[family];
  if (!font) font = &Match(family, 0);
  return *font;
}

std::string CjkFamily() {
  static const std::map<std::string, std::string> Regions{{"ja", "JP"}, {"ko", "KR"}, {"zh-TW", "TC"}};
  const auto region = Regions.find(library.language);
  return "Noto Sans CJK " + (region == Regions.end() ? "SC" : region->second);
}

Font& Choose(char32_t character) {
  Font& text = OfFamily(library.textFamily);
  // A newline or tab stays with the text family, which spares a search of the other fonts.
  if (text.Has(character) || u_iscntrl(character)) return text;
  const bool isEmoji = u_hasBinaryProperty(character, UCHAR_EMOJI_PRESENTATION);
  Font& second = OfFamily(isEmoji ? EmojiFamily : CjkFamily());
  if (second.Has(character)) return second;
  Font& any = Match("sans-serif", character);
  // The nearest match may still lack the character; the text family then stands in with its glyph
  // 0.
  return any.Has(character) ? any : text;
}

void Change(std::string& setting, std::string value) {
  // Setting the same value again must not make shaped text stale.
  if (setting == value) return;
  setting = std::move(value);
  library.byCharacter.clear();
  ++library.revision;
}

}  // namespace

void Fonts::SetFamilies(std::string text, std::string icons) {
  Change(library.textFamily, std::move(text));
  Change(library.iconFamily, std::move(icons));
}

void Fonts::SetLanguage(std::string tag) {
  Change(library.language, std::move(tag));
}

const std::string& Fonts::Language() {
  return library.language;
}

int Fonts::Revision() {
  return library.revision;
}

Font& Fonts::For(char32_t character) {
  Font*& font = library.byCharacter[character];
  if (!font) font = &Choose(character);
  return *font;
}

Font& Fonts::ForIcons() {
  return OfFamily(library.iconFamily);
}

}  // namespace kestrapine
