#pragma once

#include <optional>
#include <string>

namespace kestrapine {

/// How far a diorama has been assembled.
struct PuzzleState {
  /// A percentage, truncated.
  int progress = 0;
  /// The placed-flags text: empty once complete, and nothing while the puzzle has never been saved.
  std::optional<std::string> state;

  bool IsComplete() const { return progress >= 100; }
};

}  // namespace kestrapine
