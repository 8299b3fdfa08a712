#pragma once

#include <string>

#include "platform/backend/Snapshot.h"

namespace kestrapine {

struct CommentData {
  /// Given by the back end when it takes the comment; empty until then.
  std::string key;
  std::string userID;
  std::string name;
  std::string comment;
  int userIcon = 0;
  int userLevel = 0;
  /// Made once for a comment that the player sends, and sent with every try of it, so that the back end
  /// stores it once however often it is sent. Empty for one that is read; never stored.
  std::string sendKey;

  static CommentData Create(const platform::Snapshot& snapshot);
  nlohmann::ordered_json ToDictionary() const;
};

}  // namespace kestrapine
