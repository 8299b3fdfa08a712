#include "engine/render/SceneryPainter.h"

namespace kestrapine {

void SceneryPainter::Paint(const Scenery& scenery, GLuint framebuffer, Occasion occasion) {
  const ShadowMap* shadows = PrepareShadows(scenery.shadows, occasion);

  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  const IVec2 corner = scenery.region.Min();
  glViewport(-corner.x, -corner.y, scenery.size.x, scenery.size.y);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  meshes.Paint(scenery, shadows);
  if (!scenery.clouds.empty()) (particles ? *particles : particles.emplace()).Paint(scenery);

  glDepthMask(GL_TRUE);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  ++Gl::Statistics().drawnViews;
}

const ShadowMap* SceneryPainter::PrepareShadows(const ShadowCasting& casting, Occasion occasion) {
  if (casting.casters.empty()) return nullptr;
  auto& [ofFrames, spare] = shadowMaps;
  ShadowMap& map = occasion == Occasion::Frame || ofFrames.Shows(casting) ? ofFrames : spare;
  map.Update(casting);
  return &map;
}

}  // namespace kestrapine
