#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/Task.h"

namespace kestrapine::platform {

struct SavedGameSlot {
  /// A plain key.
  std::string name;
  std::string description;
  std::chrono::seconds playedTime{0};
};

/// The local player's saved games in the game service.
class SavedGames {
 public:
  static Task<std::vector<SavedGameSlot>> List();
  static Task<std::string> Read(const std::string& slotName);

  /// When the slot holds a copy that this run has neither read nor written, the one that was played longer
  /// is kept; if that is the other one, the task fails.
  static Task<> Commit(const SavedGameSlot& slot, std::string_view bytes);
};

}  // namespace kestrapine::platform
