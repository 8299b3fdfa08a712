#pragma once

#include <array>
#include <optional>

#include "engine/render/MeshPainter.h"
#include "engine/render/ParticlePainter.h"
#include "engine/render/ShadowMap.h"

namespace kestrapine {

/// Draws the meshes and particles of a view, with their shadows.
class SceneryPainter {
 public:
  /// A render on demand leaves the shadow map of the frames as it is.
  enum class Occasion { Frame, OnDemand };

  /// Clears the framebuffer, which has a depth buffer, to transparent and draws the scenery's region into
  /// its bottom-left corner.
  void Paint(const Scenery& scenery, GLuint framebuffer, Occasion occasion);
  /// The same with the meshes alone, and only within the part of the region that they cover.
  void PaintMeshes(const Scenery& scenery, GLuint framebuffer, Occasion occasion);
  /// Over what the bound framebuffer holds, tested against its depths; `clip` counts from the region's
  /// corner.
  void PaintParticles(const Scenery& scenery, const ParticleClip& clip = {});

 private:
  const ShadowMap* PrepareShadows(const ShadowCasting& casting, Occasion occasion);
  /// Into `area`, of the scenery's pixels.
  void ClearAndPaintMeshes(const Scenery& scenery, GLuint framebuffer, Occasion occasion, const Rect& area);

  std::array<ShadowMap, 2> shadowMaps;
  MeshPainter meshes;
  std::optional<ParticlePainter> particles;
};

}  // namespace kestrapine
