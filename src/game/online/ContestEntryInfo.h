#pragma once

#include <string>

#include "platform/backend/Snapshot.h"

namespace kestrapine {

/// The title, or the word for having none.
std::string ShownEntryTitle(const std::string& title);

/// The summary of an entry.
struct ContestEntryInfo {
  std::string userID;
  std::string userName;
  int userIcon = 0;
  int userLevel = 0;
  std::string title;
  int likes = 0;
  int comments = 0;
  /// 1, 2, 3, 5 (the top five) or 10 (the top ten); 0 for no award.
  int rank = 0;

  std::string Title() const { return ShownEntryTitle(title); }

  /// An absent icon or level leaves the field as it is.
  void Load(const platform::Snapshot& snapshot);
  nlohmann::ordered_json ToDictionary() const;
};

}  // namespace kestrapine
