/*
 * Lets a texture serve as a drawing target through a framebuffer made at its first binding, and
 * reads it back as a Picture, turning OpenGL's bottom-up rows over and dividing the colours by
 * alpha.
 */
#include "engine/render/RenderTexture.h"

#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"

namespace kestrapine {

RenderTexture::RenderTexture(IVec2 size) : Texture(size) {}

Picture RenderTexture::Read() const {
  Picture picture(Size());
  // With no renderer running there is no context to read from, so the picture stays blank.
  if (!Renderer::IsRunning()) return picture;
  const std::size_t rowLength = Width() * 4;
  std::vector<std::uint8_t> bytes(rowLength * Height());
  BindFramebuffer();
  glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());

  std::uint8_t* to = picture.Bytes();
  for (int row = Height() - 1; row >= 0; --row) {
    const std::uint8_t* from = &bytes[row * rowLength];
    for (int x = 0; x < Width(); ++x, from += 4, to += 4) {
      const int alpha = to[3] = from[3];
      if (alpha == 0) continue;
      for (int channel = 0; channel < 3; ++channel) {
        // Adding half of alpha rounds the division: 64 at alpha 128 gives (16320 + 64) / 128 =
        // 128. The cap is for colours brighter than their alpha, such as a particle's glow.
        to[channel] = std::min((from[channel] * 255 + alpha / 2) / alpha, 255);
      }
    }
  }
  return picture;
}

void RenderTexture::BindAsTarget() {
  BindFramebuffer();
  glViewport(0, 0, Width(), Height());
  // The new stamp is what tells Renderer that a camera's target was drawn over since.
  Restamp();
}

void RenderTexture::BindFramebuffer() const {
  if (framebuffer) return glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
  framebuffer = GlObject(GlObject::Kind::Framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Name(), 0);
}

}  // namespace kestrapine
