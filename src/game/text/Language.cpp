/*
 * Ties each language to its name and to a two-letter code. `DeviceLanguage` reads the name that
 * the platform reports through the table of `MembersOf`, while the codes sit in an array indexed
 * by the enum's value. A new language therefore needs an entry in both places, at the right
 * position in the second.
 */
#include "game/text/Language.h"

#include "engine/core/Application.h"

namespace kestrapine {

// The argument only selects the overload for this enum; its value is ignored.
std::span<const EnumMember<Language>> MembersOf(Language) {
  using enum Language;
  // Static because the returned span points into the array and outlives the call. The names are
  // matched against the device's setting, so they must keep the platform's spelling.
  static constexpr EnumMember<Language> Members[] = {{Afrikaans, "Afrikaans"},
                                                     {Arabic, "Arabic"},
                                                     {Basque, "Basque"},
                                                     {Belarusian, "Belarusian"},
                                                     {Bulgarian, "Bulgarian"},
                                                     {Catalan, "Catalan"},
                                                     {Chinese, "Chinese"},
                                                     {Czech, "Czech"},
                                                     {Danish, "Danish"},
                                                     {Dutch, "Dutch"},
                                                     {English, "English"},
                                                     {Estonian, "Estonian"},
                                                     {Faroese, "Faroese"},
                                                     {Finnish, "Finnish"},
                                                     {French, "French"},
                                                     {German, "German"},
                                                     {Greek, "Greek"},
                                                     {Hebrew, "Hebrew"},
                                                     {Hungarian, "Hungarian"},
                                                     {Icelandic, "Icelandic"},
                                                     {Indonesian, "Indonesian"},
                                                     {Italian, "Italian"},
                                                     {Japanese, "Japanese"},
                                                     {Korean, "Korean"},
                                                     {Latvian, "Latvian"},
                                                     {Lithuanian, "Lithuanian"},
                                                     {Norwegian, "Norwegian"},
                                                     {Polish, "Polish"},
                                                     {Portuguese, "Portuguese"},
                                                     {Romanian, "Romanian"},
                                                     {Russian, "Russian"},
                                                     {SerboCroatian, "SerboCroatian"},
                                                     {Slovak, "Slovak"},
                                                     {Slovenian, "Slovenian"},
                                                     {Spanish, "Spanish"},
                                                     {Swedish, "Swedish"},
                                                     {Thai, "Thai"},
                                                     {Turkish, "Turkish"},
                                                     {Ukrainian, "Ukrainian"},
                                                     {Vietnamese, "Vietnamese"},
                                                     {ChineseSimplified, "ChineseSimplified"},
                                                     {ChineseTraditional, "ChineseTraditional"},
                                                     {Unknown, "Unknown"}};
  return Members;
}

Language LanguageHelper::DeviceLanguage() {
  // A name that is not in the table gives `Unknown` and no error. `Locale::SetLocale` then falls
  // back to English unless that value is listed as available.
  return Enums::Parse<Language>(Application::Settings().deviceLanguage).value_or(Language::Unknown);
}

std::string LanguageHelper::Get2LetterISOCodeFromLanguage(Language language) {
  // In the order of the enum: `English` has the value 10 and finds "EN" at index 10. The three
  // Chinese entries share "ZH", so the code alone cannot tell simplified from traditional. Hebrew
  // and Indonesian give the older codes "IW" and "IN" and not "HE" and "ID", which matters when
  // comparing with codes from elsewhere.
  static constexpr std::array Codes{"AF", "AR", "EU", "BY", "BG", "CA", "ZH", "CS", "DA", "NL", "EN",
                                    "ET", "FO", "FI", "FR", "DE", "EL", "IW", "HU", "IS", "IN", "IT",
                                    "JA", "KO", "LV", "LT", "NO", "PL", "PT", "RO", "RU", "SH", "SK",
                                    "SL", "ES", "SV", "TH", "TR", "UK", "VI", "ZH", "ZH"};
  // Stops the build when a language is added before `Unknown` without a code, or the reverse. It
  // counts only, so two codes in the wrong order would pass.
  static_assert(Codes.size() == static_cast<std::size_t>(Language::Unknown));
  // The value may come from a stored number and lie outside the enum. As an unsigned number -1
  // becomes huge, so the one comparison below catches negative values as well as `Unknown`, and
  // all of them give "EN".
  const auto index = static_cast<std::size_t>(language);
  return index < Codes.size() ? Codes[index] : "EN";
}

}  // namespace kestrapine
