#pragma once

#include "engine/core/Routine.h"

namespace kestrapine {

class ServiceStartUp {
 public:
  /// The longest that the game waits for its services and the remote configuration together, in seconds.
  static constexpr float MaxWait = 5;

  /// Starts the services, once in a process. The game goes on without those that do not come up in time.
  static Routine Initialize();
};

}  // namespace kestrapine
