#pragma once

#include "engine/render/VertexStream.h"
#include "engine/render/View.h"

namespace kestrapine {

/// Draws particles as squares that face the camera, their shapes cut out by the shader.
class ParticlePainter {
 public:
  ParticlePainter();

  /// Into the bound target, behind whatever its depth buffer holds.
  void Paint(const Scenery& scenery) const;

 private:
  GlProgram program;
  VertexStream stream;
};

}  // namespace kestrapine
