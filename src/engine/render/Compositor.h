#pragma once

#include "engine/render/VertexStream.h"
#include "engine/render/View.h"

namespace kestrapine {

class Texture;

/// Lays the flat layers of a view over the bound target, with the post-process applied on the way.
class Compositor {
 public:
  Compositor();

  void DrawBackdrop(const BackdropDraw& backdrop) const;
  /// The picture is that of a `SceneryPicture`.
  void DrawScenery(const Texture& picture, const Scenery& scenery,
                   const PostProcessSettings& postProcess) const;
  void AddHalo(const Texture& halo, const Scenery& scenery, float strength) const;
  void DrawLines(const std::vector<ScreenLine>& lines, IVec2 targetSize) const;

 private:
  void UseGraded(const Mat4& grade, float vignette) const;

  GlProgram colored;
  GlProgram plain;
  GlProgram graded;
  VertexStream stream;
};

}  // namespace kestrapine
