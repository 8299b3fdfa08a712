#pragma once

#include <functional>

#include "engine/core/Signal.h"

namespace kestrapine {

/// The order of things in a frame, and in the application's life.
class FrameLoop {
 public:
  /// What the rest of the engine does in a frame. Any may be left empty.
  struct Stages {
    std::function<void()> input;
    std::function<void()> contacts;
    std::function<void()> layout;
    std::function<void()> draw;
  };

  /// Fires in place of a frame while the application is paused, at least once a second.
  static inline Signal<> idled;

  static void RunFrame(double elapsedSeconds, const Stages& stages = {});

  static void SetPaused(bool paused);
  /// Runs the quit hooks and destroys everything on stage.
  static void Quit();
};

}  // namespace kestrapine
