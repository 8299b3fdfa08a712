/*
 * Measures plain OpenGL on one mesh: every part of the model is baked into world space once, and
 * each frame then runs a depth pass from the sun and a lit pass that reads that depth. The
 * constructor fixes the geometry, the camera and the sun, so a frame differs from the last by its
 * turn alone. The lit pass goes to a sampled target, which is resolved to the display at the end.
 */
#include "bench/BareLoop.h"

#include <stdexcept>

#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace kestrapine {
namespace {

constexpr const char* DepthVertexShader = R"(
layout(location = 0) in vec3 position;
uniform mat4 toSun;
void main() { gl_Position = toSun * vec4(position, 1.0); }
)";

// The point for the shadow lookup is moved 0.05 along the normal, so that a surface does not
// shadow itself. `* 0.5 + 0.5` takes clip space, -1 to 1, to the 0 to 1 of texture and depth. No
// division by w is needed, because the sun's projection has no perspective.
constexpr const char* LitVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec3 color;
uniform mat4 toClip, toSun;
uniform vec3 sunDirection;
out vec3 paint;
out vec4 shadowPointAndFacing;
void main() {
  paint = color;
  shadowPointAndFacing.xyz = (toSun * vec4(position + normal * 0.05, 1.0)).xyz * 0.5 + 0.5;
  shadowPointAndFacing.w = max(-dot(normal, sunDirection), 0.0);
  gl_Position = toClip * vec4(position, 1.0);
}
)";

// The shadow sampler gives the lit share, 0 to 1. Paint is thus scaled by 0.6 in full shadow and
// by up to 1.1 where a surface faces the sun squarely.
constexpr const char* LitShader = R"(
uniform highp sampler2DShadow shadowMap;
in vec3 paint;
in vec4 shadowPointAndFacing;
out vec4 result;
void main() {
  result = vec4(paint * (0.6 + 0.5 * shadowPointAndFacing.w * texture(shadowMap, shadowPointAndFacing.xyz)), 1.0);
}
)";

MeshData Merged(const Node& model) {
  MeshData merged;
  for (const MeshRenderer* renderer : model.GetAllInSubtree<MeshRenderer>()) {
    const MeshData& part = renderer->mesh->Data();
    const Node& node = renderer->GetNode();
    // Indices come before positions, because the shift is the number of vertices merged so far.
    // After a first part of 24 vertices, index 0 of the second becomes 24.
    for (const std::uint32_t index : part.indices) merged.indices.push_back(merged.positions.size() + index);
    for (const Vec3 position : part.positions) merged.positions.push_back(node.ToWorld(position));
    for (const Vec3 normal : part.normals) merged.normals.push_back(node.Rotation() * normal);
    merged.colors.insert(merged.colors.end(), part.colors.begin(), part.colors.end());
  }
  return merged;
}

Mat4 SunProjection(const Bounds& bounds, Vec3 sunDirection) {
  // The radius of a sphere about the origin that holds the box, so the model stays inside at any
  // turn. From min (-3, 0, -4) and max (2, 0, 1) the farther sides are (3, 0, 4), and the radius
  // is 5.
  const float radius = glm::length(glm::max(-bounds.min, bounds.max));
  return glm::scale(Mat4(1), Vec3(1 / radius)) * glm::mat4_cast(glm::inverse(LookRotation(sunDirection)));
}

/// Samples can be resolved straight to the display only from its own format.
GLenum DisplayFormat() {
  GLint alphaBits = 0;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
  return alphaBits > 0 ? GL_RGBA8 : GL_RGB8;
}

}  // namespace

// `sunProjection` reads the bounds of `mesh`, so `mesh` has to stay declared before it. The
// vertices are already in world space, which makes the local bounds world bounds.
BareLoop::BareLoop(const Node& model, const Camera& camera, Vec3 sunDirection, QualityPreset quality)
    : mesh(Merged(model)),
      size(camera.PixelSize()),
      quality(quality),
      sunDirection(sunDirection),
      viewProjection(camera.ViewProjection()),
      sunProjection(SunProjection(mesh.LocalBounds(), sunDirection)),
      depthProgram(DepthVertexShader, "void main() {}"),
      litProgram(LitVertexShader, LitShader) {
  MakeTargets();
}

void BareLoop::DrawFrame(float degrees) const {
  const Quat turn = AngleAxis(degrees, AxisUp);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);

  glBindFramebuffer(GL_FRAMEBUFFER, shadowTarget.Name());
  glViewport(0, 0, quality.shadowMapSize, quality.shadowMapSize);
  glClear(GL_DEPTH_BUFFER_BIT);
  depthProgram.Use();
  depthProgram.Set("toSun", sunProjection * glm::mat4_cast(turn));
  mesh.Draw();

  glBindFramebuffer(GL_FRAMEBUFFER, sampledTarget.Name());
  glViewport(0, 0, size.x, size.y);
  glClearColor(0.75f, 0.89f, 0.97f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glBindTexture(GL_TEXTURE_2D, shadowMap.Name());
  litProgram.Use();
  litProgram.Set("toSun", sunProjection * glm::mat4_cast(turn));
  litProgram.Set("toClip", viewProjection * glm::mat4_cast(turn));
  // The shader works with unturned normals, so the sun is turned back instead of the normals
  // forward.
  litProgram.Set("sunDirection", glm::inverse(turn) * sunDirection);
  mesh.Draw();

  // Only the draw side changes; the sampled target stays bound for reading and is the source of
  // the blit. Both rectangles have the same size, as resolving samples requires.
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  // Waits for the drawing, so that a clock around this call includes it.
  glFinish();
  if (glGetError() != GL_NO_ERROR) throw std::runtime_error("OpenGL refused a part of the frame");
}

void BareLoop::MakeTargets() {
  // Asked first, because it binds the display's framebuffer, and the attachments below need their
  // own target bound.
  const GLenum format = DisplayFormat();
  glBindFramebuffer(GL_FRAMEBUFFER, shadowTarget.Name());
  shadowMap = Gl::AttachShadowMap(quality.shadowMapSize);
  glBindFramebuffer(GL_FRAMEBUFFER, sampledTarget.Name());
  colors = Gl::AttachBuffer(GL_COLOR_ATTACHMENT0, format, size, quality.samples);
  depths = Gl::AttachBuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, quality.samples);
}

}  // namespace kestrapine
