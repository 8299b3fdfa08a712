#pragma once

#include <string>

#include "platform/backend/Snapshot.h"

namespace kestrapine {

/// A player's contest statistics, as the server keeps them.
struct UserInfo {
  /// The user id.
  std::string key;
  std::string name;
  int userIcon = 0;
  /// How many contests gave each award.
  int rank1 = 0;
  int rank2 = 0;
  int rank3 = 0;
  int rank5 = 0;
  int rank10 = 0;
  /// Received in finished contests.
  int likes = 0;

  void Load(const platform::Snapshot& stats);
};

}  // namespace kestrapine
