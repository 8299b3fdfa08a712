/*
 * Uses ICU to turn a locale name into an English language name and a locale of language and
 * country, and to get from such a name back to a locale. OfLocale has the likely script and
 * country filled in first.
 */
#include "engine/device/DeviceLanguage.h"

#include <string_view>

#include <unicode/locid.h>

namespace kestrapine {
namespace {

icu::Locale Completed(const std::string& name) {
  icu::Locale locale(name.c_str());
  UErrorCode ignored = U_ZERO_ERROR;
  locale.addLikelySubtags(ignored);
  return locale;
}

std::string EnglishName(const icu::Locale& locale) {
  icu::UnicodeString text;
  std::string name;
  return locale.getDisplayLanguage(icu::Locale::getEnglish(), text).toUTF8String(name);
}

}  // namespace

DeviceLanguage DeviceLanguage::OfSystem() {
  const icu::Locale& system = icu::Locale::getDefault();
  const bool isUnset = std::string_view(system.getLanguage()).size() < 2;
  return OfLocale(isUnset ? "en_US" : system.getName());
}

DeviceLanguage DeviceLanguage::OfLocale(const std::string& name) {
  const icu::Locale locale = Completed(name);
  DeviceLanguage language{EnglishName(locale),
                          icu::Locale(locale.getLanguage(), locale.getCountry()).getName()};
  // Both forms of Chinese share one English name, so the script decides: zh_TW completes to Hant
  // and gives ChineseTraditional, while zh_CN gives ChineseSimplified.
  if (language.name == "Chinese") {
    language.name += std::string_view(locale.getScript()) == "Hant" ? "Traditional" : "Simplified";
  }
  return language;
}

std::optional<DeviceLanguage> DeviceLanguage::Named(const std::string& name) {
  // These two names are put together in OfLocale, so the search through ICU's names below would
  // not find them.
  if (name == "ChineseSimplified") return OfLocale("zh_CN");
  if (name == "ChineseTraditional") return OfLocale("zh_TW");
  for (const char* const* code = icu::Locale::getISOLanguages(); *code; ++code) {
    if (EnglishName(*code) == name) return DeviceLanguage{name, OfLocale(*code).locale};
  }
  return std::nullopt;
}

}  // namespace kestrapine
