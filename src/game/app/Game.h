#pragma once

#include "engine/host/Engine.h"
#include "game/app/LaunchOptions.h"
#include "platform/network/Network.h"

namespace kestrapine {

/// The engine with the game set up in it. The first scene comes on stage with the first frame.
class Game {
 public:
  /// Throws an exception whose message tells the player what stands in the way.
  explicit Game(const LaunchOptions& options);

  Engine engine;
  platform::Network network;
};

}  // namespace kestrapine
