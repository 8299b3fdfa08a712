#pragma once

#include <array>
#include <optional>

#include "engine/render/Gl.h"
#include "engine/render/View.h"

namespace kestrapine {

class ShadowMap;

/// Draws lit meshes. Light is worked out for each vertex, which is exact on flat faces; a pixel only
/// chooses between sun and shade.
class MeshPainter {
 public:
  /// Into the bound target, which has a depth buffer. `shadows` is null when nothing casts one.
  void Paint(const Scenery& scenery, const ShadowMap* shadows);

 private:
  const GlProgram& ProgramFor(bool isWater, bool hasShadows);

  std::array<std::optional<GlProgram>, 4> programs;
};

}  // namespace kestrapine
