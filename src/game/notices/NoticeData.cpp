/*
 * Reads the notice from a stored document, picks the text for the current language and joins all
 * texts into one string. All three go through the Columns table, which pairs each language with
 * its member, so a new language needs a member and a row.
 */
#include "game/notices/NoticeData.h"

#include <array>

#include <nlohmann/json.hpp>

#include "game/text/Locale.h"
#include "platform/backend/Snapshot.h"

namespace kestrapine {
namespace {

struct Column {
  Language language;
  std::string NoticeData::*text;

  std::string Name() const { return std::string(Enums::Name(language)); }
};

constexpr std::array<Column, 5> Columns{{{Language::ChineseTraditional, &NoticeData::ChineseTraditional},
                                         {Language::ChineseSimplified, &NoticeData::ChineseSimplified},
                                         {Language::English, &NoticeData::English},
                                         {Language::Japanese, &NoticeData::Japanese},
                                         {Language::Korean, &NoticeData::Korean}}};

}  // namespace

std::optional<NoticeData> NoticeData::From(const platform::Snapshot& document) {
  if (!document.Value().is_object()) return std::nullopt;
  NoticeData notice;
  for (const Column& column : Columns) {
    const platform::Snapshot field = document[column.Name()];
    // One field of another type, such as a number, rejects the whole document.
    if (!field.IsText() && !field.Value().is_null()) return std::nullopt;
    notice.*column.text = field.Text();
  }
  return notice;
}

const std::string& NoticeData::NoticeText() const {
  for (const Column& column : Columns) {
    const std::string& text = this->*column.text;
    // The result refers to a member, so it must not outlive this NoticeData.
    if (column.language == Locale::currentLanguage && !text.empty()) return text;
  }
  return English;
}

std::string NoticeData::ToString() const {
  std::string labelled;
  for (const Column& column : Columns) {
    // The order of Columns is part of the result: NoticeManager compares it with the stored
    // string, so reordering the rows would make an unchanged notice look new.
    labelled += fmt::format("{}{}: {}", labelled.empty() ? "" : "\n", column.Name(), this->*column.text);
  }
  return labelled;
}

}  // namespace kestrapine
