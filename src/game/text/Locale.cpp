/*
 * Chooses the language, stores the choice and looks up texts in it, filling their numbered
 * placeholders. `Init` takes the stored language or else the device's, and then tells the
 * listeners.
 */
#include "game/text/Locale.h"

#include <cctype>
#include <charconv>

#include "game/base/PrefsHelper.h"
#include "game/text/StringData.h"

namespace kestrapine {

namespace {

/// Takes a "{n}" off the start of the text and gives its argument; null when there is neither.
const std::string* TakePlaceholder(std::string_view& text, const Locale::Arguments& arguments) {
  if (!text.starts_with('{')) return nullptr;
  std::size_t index = 0;
  const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), index);
  const std::string_view rest = text.substr(end - text.data());
  // The text is left untouched on failure, so `Format` copies the brace as it stands: with two
  // arguments "{5}" stays "{5}".
  if (error != std::errc() || !rest.starts_with('}') || index >= arguments.size()) return nullptr;
  text = rest.substr(1);
  return &arguments[index];
}

}  // namespace

void Locale::Init() {
  if (Initialized) return;
  if (Prefs::Has(PrefsKeys::LANGUAGE)) {
    currentLanguage = static_cast<Language>(Prefs::GetInt(PrefsKeys::LANGUAGE));
  } else {
    // This also stores the result, so the device is asked only while nothing is stored.
    SetLocale(LanguageHelper::DeviceLanguage());
  }
  // Set before the event, so that a listener that calls `Init` returns at once.
  Initialized = true;
  SendLanguageChangeEvent();
}

std::string Locale::GetFilled(Language language, const std::string& key, const Arguments& arguments) {
  if (const StringData* row = StringData::Find(key)) return Format(row->In(language), arguments);
  Log::Warning("No exist locale key: {}", key);
  // The key in brackets makes a missing text visible on screen.
  return "[" + key + "]";
}

std::string Locale::Format(std::string_view pattern, const Arguments& arguments) {
  std::string text;
  while (!pattern.empty()) {
    if (const std::string* argument = TakePlaceholder(pattern, arguments)) {
      text += *argument;
      continue;
    }
    text += pattern.front();
    // A doubled brace gives a single one: "{{0}}" becomes "{0}" and is not filled.
    pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
  }
  return text;
}

bool Locale::IsAvailable(Language language) {
  return std::find(availableLanguage.begin(), availableLanguage.end(), language) != availableLanguage.end();
}

void Locale::SetLocale(Language language) {
  // Sends no change event; `Init` does so itself afterwards.
  currentLanguage = IsAvailable(language) ? language : Language::English;
  SaveLanguageSetting();
}

std::string Locale::Code() {
  std::string code = LanguageHelper::Get2LetterISOCodeFromLanguage(currentLanguage);
  for (char& letter : code) letter = std::tolower(letter);
  return code;
}

void Locale::SaveLanguageSetting() {
  PrefsHelper::Set(PrefsKeys::LANGUAGE, static_cast<int>(currentLanguage));
}

}  // namespace kestrapine
