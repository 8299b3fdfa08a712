#pragma once

#include <cstdint>

#include "engine/render/Picture.h"

namespace kestrapine {

class Camera;
class Overlay;
class RenderTexture;

struct QualityPreset {
  int samples;
  int shadowMapSize;
};

struct RenderStatistics {
  /// Of the last frame that was drawn.
  int drawCalls = 0;
  int triangles = 0;
  /// Since the start: frames, pictures of a camera's meshes, and shadow maps.
  std::int64_t drawnFrames = 0;
  std::int64_t drawnViews = 0;
  std::int64_t drawnShadowMaps = 0;
};

/// Draws the enabled cameras and the interface. Each frame is gathered as plain values and compared with
/// the last, and only what differs is drawn again; nothing has to announce a change.
class Renderer {
 public:
  static constexpr std::array<QualityPreset, 3> QualityPresets{{{0, 512}, {4, 1024}, {4, 2048}}};
  static constexpr int DefaultQuality = 1;

  /// Needs a current OpenGL ES 3.0 context, whose framebuffer is the display and needs no depth buffer
  /// or multisampling. Throws when the context is of no use.
  static void Start();
  /// Before the context is destroyed.
  static void Stop();
  static bool IsRunning();

  /// Null for none. It must stay alive until it is replaced or the renderer stops.
  static void SetOverlay(Overlay* overlay);

  static int Quality();
  /// An index of `QualityPresets`; one out of range means the nearest.
  static void SetQuality(int level);

  /// False when nothing changed: then nothing was drawn and the buffers must not be swapped.
  static bool DrawFrame();
  /// Makes the next frame draw, for a window that has lost its picture.
  static void Invalidate();
  /// Waits until everything asked for has been drawn.
  static void Finish();

  /// The screen as things stand now, opaque, whether or not frames are being drawn.
  static Picture ReadScreen();
  /// See `Camera::Render`.
  static void Render(const Camera& camera, RenderTexture& target);

  static const RenderStatistics& Statistics();
};

}  // namespace kestrapine
