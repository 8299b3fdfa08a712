#pragma once

#include <vector>

#include "engine/host/Engine.h"

namespace kestrapine::drive {

/// Runs the game's frames on a fixed clock, and times them.
class Driver {
 public:
  struct Frames {
    /// What each took, until its drawing was finished.
    std::vector<double> milliseconds;
    int drawn = 0;
  };

  explicit Driver(Engine& engine) : engine(engine) {}

  /// Answers the commands on standard input until it ends or the game quits.
  void Serve();

  /// Stops early when the game quits.
  void Step(int count = 1);
  /// Those run since the last call.
  Frames TakeFrames();

  Engine& engine;

 private:
  Frames frames;
};

}  // namespace kestrapine::drive
