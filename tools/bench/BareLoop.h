#pragma once

#include "engine/render/Gl.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace kestrapine {

class Camera;
class Node;

/// The yardstick for the renderer: the least that plain OpenGL needs to show a lit, shadowed model. It has
/// one buffer, one draw call for each pass and one look at the shadow map for each pixel, and no backdrop.
class BareLoop {
 public:
  /// Takes the meshes under `model` and the camera's view as they are now.
  BareLoop(const Node& model, const Camera& camera, Vec3 sunDirection, QualityPreset quality);

  /// Draws the shadow map and then the model, turned about the world's y axis, on the display, and waits
  /// for the result. Leaves the context as the renderer expects it.
  void DrawFrame(float degrees) const;

  int TriangleCount() const { return mesh.TriangleCount(); }

 private:
  void MakeTargets();

  Mesh mesh;
  IVec2 size;
  QualityPreset quality;
  Vec3 sunDirection;
  Mat4 viewProjection;
  Mat4 sunProjection;
  GlProgram depthProgram;
  GlProgram litProgram;
  GlObject shadowMap;
  GlObject shadowTarget{GlObject::Kind::Framebuffer};
  GlObject colors;
  GlObject depths;
  GlObject sampledTarget{GlObject::Kind::Framebuffer};
};

}  // namespace kestrapine
