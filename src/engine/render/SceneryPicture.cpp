#include "engine/render/SceneryPicture.h"

namespace kestrapine {
namespace {

/// Pixels to spare, so that a model that turns seldom needs new buffers.
constexpr int Slack = 192;

bool Suits(IVec2 size, IVec2 needed) {
  return size == glm::clamp(size, needed, needed + Slack);
}

}  // namespace

void SceneryPicture::Update(const Scenery& scenery, SceneryPainter& painter,
                            SceneryPainter::Occasion occasion) {
  if (scenery == shown) return;
  const IVec2 needed = scenery.region.Size();
  if (!pixels || !Suits(pixels->Size(), needed) || scenery.samples != shown.samples) {
    Allocate(glm::min(needed + Slack / 2, scenery.size), scenery.samples);
  }
  shown = scenery;
  if (scenery.clouds.empty() || scenery.samples <= 1) {
    painter.Paint(scenery, framebuffer.Name(), occasion);
    pixels->BindAsTarget();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Name());
    glBlitFramebuffer(0, 0, needed.x, needed.y, 0, 0, needed.x, needed.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    return;
  }

  // Particles may spread far beyond the meshes, and would make the samples cover all that they reach. So
  // only those pixels of theirs that the meshes' samples cover go with the samples, tested against their
  // depths; the rest have nothing before them and are drawn after the samples are resolved.
  const Rect meshPixels = Rect::Between(scenery.meshRegion.Min() - scenery.region.Min(),
                                        scenery.meshRegion.Max() - scenery.region.Min());
  painter.PaintMeshes(scenery, framebuffer.Name(), occasion);
  if (!meshPixels.IsEmpty()) painter.PaintParticles(scenery, {.within = meshPixels});
  pixels->BindAsTarget();
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  if (!meshPixels.IsEmpty()) {
    const IVec2 from = meshPixels.Min();
    const IVec2 to = meshPixels.Max();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Name());
    glBlitFramebuffer(from.x, from.y, to.x, to.y, from.x, from.y, to.x, to.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
  }
  painter.PaintParticles(scenery, {.except = meshPixels});
}

void SceneryPicture::Allocate(IVec2 size, int samples) {
  // The old buffers go first, so that there are never two sets in memory.
  colors = {};
  depths = {};
  pixels = std::make_unique<RenderTexture>(size);
  framebuffer = GlObject(GlObject::Kind::Framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
  colors = Gl::AttachBuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
  depths = Gl::AttachBuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples);
}

}  // namespace kestrapine
