#pragma once

#include "content/kit/Diorama.h"

namespace kestrapine::content {

/// Enters a diorama in the game. content/dioramas/<id>.cpp defines one at namespace scope.
class Exhibit {
 public:
  Exhibit(const char* id, void (*describe)(Diorama&));

  /// In ascending order.
  static std::vector<std::string> Ids();
  /// Described at the first call; for the main thread only.
  static const Diorama& Get(const std::string& id);
};

}  // namespace kestrapine::content
