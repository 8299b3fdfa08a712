#pragma once

#include <array>
#include <optional>

#include "engine/render/VertexStream.h"
#include "engine/render/View.h"

namespace kestrapine {

/// Pixels of the bound target, counted from the corner of its viewport. An empty rectangle limits nothing.
struct ParticleClip {
  /// Only these are drawn.
  Rect within;
  /// None of these is.
  Rect except;
};

/// Draws particles as squares that face the camera, their shapes cut out by the shader.
class ParticlePainter {
 public:
  /// Into the bound target, behind whatever its depth buffer holds.
  void Paint(const Scenery& scenery, const ParticleClip& clip = {});

 private:
  const GlProgram& ProgramFor(ParticleShape shape);

  /// One for each shape, made when it is first needed.
  std::array<std::optional<GlProgram>, static_cast<std::size_t>(ParticleShape::Petal) + 1> programs;
  VertexStream stream;
};

}  // namespace kestrapine
