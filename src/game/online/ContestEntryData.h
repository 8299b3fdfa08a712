#pragma once

#include <string>
#include <vector>

#include "game/online/CommentData.h"
#include "game/online/ContestEntryInfo.h"
#include "game/player/MyDioramaData.h"

namespace kestrapine {

/// An entry that is viewed or submitted.
struct ContestEntryData {
  int contestNo = 0;
  std::string key;
  ContestEntryInfo entryInfo;
  /// In the order of posting.
  std::vector<CommentData> comments;
  MyDioramaData dioramaData;
  bool isLiked = false;

  /// The comments and the layout.
  void Load(const platform::Snapshot& snapshot);
  /// The author's comments take the new name too, but keep their icons.
  void UpdateNameAndIcon(const std::string& userID, const std::string& userName, int userIcon);
  /// The layout alone.
  nlohmann::ordered_json ToDictionary() const;
};

}  // namespace kestrapine
