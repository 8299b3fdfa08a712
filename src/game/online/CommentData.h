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

  static CommentData Create(const platform::Snapshot& snapshot);
  nlohmann::ordered_json ToDictionary() const;
};

}  // namespace kestrapine
