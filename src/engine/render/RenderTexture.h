#pragma once

#include "engine/render/Texture.h"

namespace kestrapine {

/// A texture that cameras draw into, transparent at first. It can be shown as it is, without reading back.
class RenderTexture final : public Texture {
 public:
  explicit RenderTexture(IVec2 size);

  /// Waits for the drawing to finish.
  Picture Read() const;

  /// Directs drawing here, and counts as a change of the pixels.
  void BindAsTarget();

 private:
  void BindFramebuffer() const;

  mutable GlObject framebuffer;
};

}  // namespace kestrapine
