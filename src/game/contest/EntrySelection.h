#pragma once

#include <string>
#include <vector>

namespace kestrapine {

/// One entry of a list that the player can step through.
struct EntrySelection {
  /// One for the whole list, or one for each key.
  std::vector<int> contestNumbers;
  std::vector<std::string> entryKeys;
  int index = 0;

  int ContestNo() const { return contestNumbers.at(contestNumbers.size() < 2 ? 0 : index); }
  const std::string& Key() const { return entryKeys.at(index); }

  /// Wraps round at both ends.
  void Step(int steps) {
    const int count = static_cast<int>(entryKeys.size());
    index = ((index + steps) % count + count) % count;
  }
};

}  // namespace kestrapine
