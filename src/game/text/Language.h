#pragma once

#include <span>
#include <string>

#include "game/base/Enums.h"

namespace kestrapine {

/// The languages that a device can report. The stored choice holds these values, so their order binds.
enum class Language {
  Afrikaans,
  Arabic,
  Basque,
  Belarusian,
  Bulgarian,
  Catalan,
  Chinese,
  Czech,
  Danish,
  Dutch,
  English,
  Estonian,
  Faroese,
  Finnish,
  French,
  German,
  Greek,
  Hebrew,
  Hungarian,
  Icelandic,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Latvian,
  Lithuanian,
  Norwegian,
  Polish,
  Portuguese,
  Romanian,
  Russian,
  SerboCroatian,
  Slovak,
  Slovenian,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
  ChineseSimplified,
  ChineseTraditional,
  Unknown
};
std::span<const EnumMember<Language>> MembersOf(Language);

struct LanguageHelper {
  static Language DeviceLanguage();
  /// In upper case; "EN" for a value that is no known language.
  static std::string Get2LetterISOCodeFromLanguage(Language language);
};

}  // namespace kestrapine
