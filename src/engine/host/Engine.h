#pragma once

#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/math/Math.h"

namespace kestrapine {

struct EngineOptions {
  ApplicationSettings application;
  IVec2 size{540, 960};
  /// The window's, as a picture resource.
  std::string icon;
  /// No window, sound or links; the picture is drawn all the same.
  bool offscreen = false;
};

/// The running engine: a surface with an OpenGL ES 3.0 context, sound, stored settings and the frames.
/// One at a time, on the main thread.
class Engine {
 public:
  static constexpr double FixedStep = 1.0 / 60;

  /// Throws an exception whose message tells the player what stands in the way.
  explicit Engine(const EngineOptions& options);
  /// Runs the quit hooks.
  ~Engine();

  /// Plays in real time until the window is closed or the game quits.
  void Run();
  /// Runs one frame, unless paused. True when it drew a new picture.
  bool Step(double elapsedSeconds = FixedStep);

  bool IsPaused() const;
  void SetPaused(bool paused);
  /// While off, frames leave the screen undrawn.
  void SetDrawing(bool drawing);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts;
};

}  // namespace kestrapine
