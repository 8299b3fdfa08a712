#pragma once

#include "engine/render/Gl.h"
#include "engine/render/View.h"

namespace kestrapine {

/// The casters' depths as the sun sees them, fitted to the casters alone.
class ShadowMap {
 public:
  ShadowMap();

  bool Shows(const ShadowCasting& casting) const { return casting == shown; }
  /// Draws only if it does not show that casting already. There must be a caster.
  void Update(const ShadowCasting& casting);

  /// For comparing, not for reading depths.
  void Bind() const { glBindTexture(GL_TEXTURE_2D, depths.Name()); }
  /// From world space to texture coordinates and depth, each 0 to 1.
  glm::dmat4 WorldToMap() const;
  /// In world units.
  float TexelSize() const { return texelSize; }
  int Size() const { return shown.mapSize; }

 private:
  void Fit();

  GlProgram program;
  GlObject depths;
  GlObject framebuffer{GlObject::Kind::Framebuffer};
  ShadowCasting shown;
  glm::dmat4 worldToClip{1};
  float texelSize = 0;
};

}  // namespace kestrapine
