#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/math/Math.h"
#include "engine/math/Rect.h"

struct SDL_Window;

namespace kestrapine {

class Picture;

/// The surface that the game is shown on, with a current OpenGL ES 3.0 context. It keeps `Screen` told
/// of its size and passes the player's input to `InputQueue`.
class Window {
 public:
  /// What happened to the window itself.
  struct News {
    bool closed = false;
    bool needsRepainting = false;
    std::optional<bool> minimised;
  };

  /// Throws when there is no display or no usable OpenGL.
  Window(const std::string& title, IVec2 size, bool offscreen);

  void SetIcon(Picture icon);
  /// With `wait`, sleeps until something happens, for a second at most.
  News ReadEvents(bool wait);
  /// Shows what was drawn into the default framebuffer.
  void Swap();

 private:
  struct Video {
    explicit Video(bool offscreen);
    Video(const Video&) = delete;
    ~Video();
  };

  void ReportDisplay();
  void FollowTextEntry();

  Video video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
  std::unique_ptr<void, void (*)(void*)> context;
  std::optional<Rect> textEntryArea;
};

}  // namespace kestrapine
