#pragma once

#include <optional>
#include <string>

namespace kestrapine {

namespace platform {
class Snapshot;
}

/// The operators' one notice, in the languages that they write it in.
struct NoticeData {
  std::string ChineseTraditional;
  std::string ChineseSimplified;
  std::string English;
  std::string Japanese;
  std::string Korean;

  /// Nothing unless the document is an object in which each of these fields is a text, null or missing.
  static std::optional<NoticeData> From(const platform::Snapshot& document);

  /// In the current language, or in English where that has no field or no text.
  const std::string& NoticeText() const;
  /// Every text under its label. Stored, it tells when the notice has changed.
  std::string ToString() const;
};

}  // namespace kestrapine
