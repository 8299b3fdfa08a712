#pragma once

#include <memory>

#include "engine/render/RenderTexture.h"
#include "engine/render/SceneryPainter.h"

namespace kestrapine {

/// A view's meshes and particles on a transparent ground, kept for as long as they stay the same.
///
/// Only this is multisampled, and it is little larger than the region that they cover. The backdrop and the
/// interface, which fill most of the screen, never pay for the samples.
class SceneryPicture {
 public:
  /// Draws only if the scenery, which must not be empty, differs from what it shows.
  void Update(const Scenery& scenery, SceneryPainter& painter, SceneryPainter::Occasion occasion);

  /// Holds the scenery's region in its bottom-left corner, and leftovers elsewhere.
  const RenderTexture& Pixels() const { return *pixels; }

 private:
  void Allocate(IVec2 size, int samples);

  Scenery shown;
  GlObject framebuffer;
  GlObject colors;
  GlObject depths;
  std::unique_ptr<RenderTexture> pixels;
};

}  // namespace kestrapine
