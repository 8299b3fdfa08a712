#include "engine/render/SceneryPicture.h"

namespace kestrapine {

void SceneryPicture::Update(const Scenery& scenery, SceneryPainter& painter,
                            SceneryPainter::Occasion occasion) {
  if (scenery == shown) return;
  if (scenery.size != shown.size || scenery.samples != shown.samples) Allocate(scenery.size, scenery.samples);
  shown = scenery;
  painter.Paint(scenery, framebuffer.Name(), occasion);

  pixels->BindAsTarget();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Name());
  const IVec2 min = scenery.region.Min();
  const IVec2 max = scenery.region.Max();
  glBlitFramebuffer(min.x, min.y, max.x, max.y, min.x, min.y, max.x, max.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void SceneryPicture::Allocate(IVec2 size, int samples) {
  pixels = std::make_unique<RenderTexture>(size);
  framebuffer = GlObject(GlObject::Kind::Framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
  colors = Gl::AttachBuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
  depths = Gl::AttachBuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples);
}

}  // namespace kestrapine
