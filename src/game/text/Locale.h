#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "engine/core/Signal.h"
#include "game/text/Language.h"

namespace kestrapine {

/// The interface language, and every text in it.
class Locale {
 public:
  using Arguments = std::vector<std::string>;

  /// In the order in which the settings offer them.
  static constexpr std::array availableLanguage{Language::Korean,
                                                Language::English,
                                                Language::Japanese,
                                                Language::ChineseSimplified,
                                                Language::ChineseTraditional,
                                                Language::Russian,
                                                Language::French,
                                                Language::German,
                                                Language::Spanish,
                                                Language::Vietnamese};

  static inline Language currentLanguage = Language::English;
  static inline Signal<> languageChangeEvent;
  static inline bool Initialized = false;

  /// Takes the stored choice, or else the device's language. Later calls do nothing.
  static void Init();

  /// The text with "{0}", "{1}" and so on filled in. A missing key gives "[key]" and a warning.
  template <class... Args>
  static std::string Get(const std::string& key, const Args&... args) {
    return Get(currentLanguage, key, args...);
  }
  template <class... Args>
  static std::string Get(Language language, const std::string& key, const Args&... args) {
    return GetFilled(language, key, Arguments{fmt::format("{}", args)...});
  }
  static std::string GetFilled(Language language, const std::string& key, const Arguments& arguments);

  /// Fills "{n}" with argument n, and turns "{{" and "}}" into single braces. Anything else stays as it is.
  static std::string Format(std::string_view pattern, const Arguments& arguments);

  static bool IsAvailable(Language language);
  /// Sets and stores the language, or English in place of one that is not available. Raises no event.
  static void SetLocale(Language language);
  static void SendLanguageChangeEvent() { languageChangeEvent.Emit(); }
  /// The two-letter code of the current language, in lower case.
  static std::string Code();

 private:
  static void SaveLanguageSetting();
};

}  // namespace kestrapine
