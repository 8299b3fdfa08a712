#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Result.h"
#include "game/online/ContestEntryInfo.h"

namespace kestrapine {

/// The schedule of the running contest, with the player's own entries. Times are the device's local ones.
struct ContestInfoData {
  /// Fails when the start is missing or is no date.
  static Result<ContestInfoData> Create(const platform::Snapshot& snapshot);

  int current = 0;
  DateTime startAt;
  DateTime endAt;
  int days = 0;
  /// The deadline for submissions.
  DateTime submitAt;
  /// In the running contest and in the previous one; empty where the player has no entry.
  std::string submitEntryKey;
  std::string lastEntryKey;
  ContestEntryInfo submitEntryInfo;
  ContestEntryInfo lastEntryInfo;

  int CurrentContest() const { return current; }
  int LastContest() const { return current - 1; }
  bool HasSubmitted() const { return !submitEntryKey.empty(); }
  bool HasLastSubmitted() const { return !lastEntryKey.empty(); }
};

}  // namespace kestrapine
