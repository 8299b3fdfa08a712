#pragma once

#include <string>

#include "game/online/ContestEntryInfo.h"

namespace kestrapine {

/// A row of a page of entries, or of the award ranking.
struct ContestRankData {
  /// The player's own row shows their present name and icon.
  static ContestRankData Create(const platform::Snapshot& snapshot);

  std::string entryKey;
  /// As `ContestEntryInfo::rank`.
  int rank = 0;
  std::string title;
  std::string userID;
  std::string name;
  int likes = 0;
  /// The ranking score of an awarded entry.
  int picks = 0;
  int userIcon = 0;
  /// The row's position in its list.
  int index = 0;
  int contestNo = 0;
  std::string lang;
  bool IslikedByMe = false;

  bool HasMedal() const { return rank >= 1 && rank <= 3; }
  std::string Title() const { return ShownEntryTitle(title); }
};

}  // namespace kestrapine
