/*
 * Paints a view's meshes and particles into a framebuffer that the caller names. Shadows come
 * first, because drawing a shadow map binds another framebuffer and viewport. Then the target is
 * bound and cleared, the meshes are drawn, and the particles are tested against their depths.
 * `PaintParticles` binds no framebuffer, so the right one must be bound already.
 */
#include "engine/render/SceneryPainter.h"

namespace kestrapine {

namespace {

/// Puts the scenery's region in the bottom-left corner of the bound framebuffer.
void SetViewport(const Scenery& scenery) {
  // With a region that starts at (300, 120), that pixel of the view lands on (0, 0).
  const IVec2 corner = scenery.region.Min();
  glViewport(-corner.x, -corner.y, scenery.size.x, scenery.size.y);
}

void EndPainting() {
  // A depth clear obeys the depth mask, so the next one needs it on.
  glDepthMask(GL_TRUE);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
}

}  // namespace

void SceneryPainter::Paint(const Scenery& scenery, GLuint framebuffer, Occasion occasion) {
  ClearAndPaintMeshes(scenery, framebuffer, occasion, scenery.region);
  PaintParticles(scenery);
  ++Gl::Statistics().drawnViews;
}

void SceneryPainter::PaintMeshes(const Scenery& scenery, GLuint framebuffer, Occasion occasion) {
  ClearAndPaintMeshes(scenery, framebuffer, occasion, scenery.meshRegion);
  ++Gl::Statistics().drawnViews;
}

void SceneryPainter::PaintParticles(const Scenery& scenery, const ParticleClip& clip) {
  if (scenery.clouds.empty()) return;
  SetViewport(scenery);
  glEnable(GL_DEPTH_TEST);
  (particles ? *particles : particles.emplace()).Paint(scenery, clip);
  EndPainting();
}

void SceneryPainter::ClearAndPaintMeshes(const Scenery& scenery, GLuint framebuffer, Occasion occasion,
                                         const Rect& area) {
  const ShadowMap* shadows = PrepareShadows(scenery.shadows, occasion);

  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  SetViewport(scenery);
  // A clear of the whole framebuffer is the quickest.
  const bool isPart = area != scenery.region;
  // The scissor counts from the framebuffer's corner: x = 140 in a region that starts at 100
  // becomes 40.
  const IVec2 from = area.Min() - scenery.region.Min();
  const IVec2 size = area.Size();
  Gl::SetEnabled(GL_SCISSOR_TEST, isPart);
  glScissor(from.x, from.y, size.x, size.y);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_DEPTH_TEST);
  meshes.Paint(scenery, shadows);
  EndPainting();
}

const ShadowMap* SceneryPainter::PrepareShadows(const ShadowCasting& casting, Occasion occasion) {
  if (casting.casters.empty()) return nullptr;
  auto& [ofFrames, spare] = shadowMaps;
  // A render on demand shares the frames' map if that already shows the same casting, and
  // otherwise draws into the spare one.
  ShadowMap& map = occasion == Occasion::Frame || ofFrames.Shows(casting) ? ofFrames : spare;
  map.Update(casting);
  return &map;
}

}  // namespace kestrapine
