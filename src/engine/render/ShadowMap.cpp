/*
 * Draws the casters' depths from the sun's side into a square texture, and derives the matrix that
 * finds a world position in it. `Update` compares the casting with the last one drawn, and only on
 * a difference stores it, fits a box round the casters and draws them. `WorldToMap` and the texel
 * size follow from that last fit.
 */
#include "engine/render/ShadowMap.h"

#include <cmath>

#include "engine/render/Mesh.h"

namespace kestrapine {
namespace {

constexpr const char* VertexShader = R"(
layout(location = 0) in vec3 position;
uniform mat4 toClip;
void main() { gl_Position = toClip * vec4(position, 1.0); }
)";
constexpr const char* FragmentShader = "void main() {}";

/// Stays empty all round, for whatever lies outside the map reads its edge.
constexpr int BorderTexels = 4;
constexpr double SizesPerDoubling = 6;

/// Sizes come in steps, so that a piece that moves does not make every other shadow crawl.
double SteppedUp(double length) {
  // The lower limit keeps a flat box from giving 0. For a length of 10, log2 is 3.32, times 6 is
  // 19.93, rounded up 20, and 2 to the power of 20 / 6 is 10.08.
  return std::exp2(std::ceil(std::log2(std::max(length, 1e-3)) * SizesPerDoubling) / SizesPerDoubling);
}

}  // namespace

ShadowMap::ShadowMap() : program(VertexShader, FragmentShader) {}

void ShadowMap::Update(const ShadowCasting& casting) {
  if (Shows(casting)) return;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
  if (casting.mapSize != shown.mapSize) depths = Gl::AttachShadowMap(casting.mapSize);
  // Comes after the comparison with the old size, and before `Fit` and the loop, which read
  // `shown`.
  shown = casting;
  Fit();

  glViewport(0, 0, shown.mapSize, shown.mapSize);
  glEnable(GL_DEPTH_TEST);
  glClear(GL_DEPTH_BUFFER_BIT);
  program.Use();
  for (const PlacedMesh& caster : shown.casters) {
    program.Set("toClip", Mat4(worldToClip * glm::dmat4(caster.world)));
    caster.Draw();
  }
  ++Gl::Statistics().drawnShadowMaps;
}

glm::dmat4 ShadowMap::WorldToMap() const {
  return glm::scale(glm::translate(glm::dmat4(1), glm::dvec3(0.5)), glm::dvec3(0.5)) * worldToClip;
}

void ShadowMap::Fit() {
  // Measured from a point near the casters, where floats are fine enough.
  constexpr double Cell = 512;
  // A first caster at x = 1300 gives 2.54 cells, rounded to 3, so an origin at 1536.
  const glm::dvec3 origin = glm::round(glm::dvec3(shown.casters.front().world[3]) / Cell) * Cell;
  const glm::dmat4 toSun =
      glm::translate(glm::mat4_cast(glm::inverse(glm::dquat(shown.sunRotation))), -origin);
  const auto boundsOf = [&](const PlacedMesh& caster) {
    return caster.mesh->LocalBounds().Transformed(toSun * glm::dmat4(caster.world));
  };
  Bounds bounds = boundsOf(shown.casters.front());
  for (const PlacedMesh& caster : shown.casters) bounds.Include(boundsOf(caster));

  const Vec3 size = bounds.Size();
  const double texel = SteppedUp(std::max(size.x, size.y)) / (shown.mapSize - 2 * BorderTexels);
  // Whole texels keep the grid in place while casters move. The shift, at most half a texel, stays
  // within the border.
  const glm::dvec3 center = glm::round(glm::dvec3(bounds.Center()) / texel) * texel;
  const double width = texel * shown.mapSize;
  const glm::dvec3 half = glm::dvec3(width, width, SteppedUp(size.z) + width) / 2.0;
  worldToClip = glm::translate(glm::scale(glm::dmat4(1), 1.0 / half), -center) * toSun;
  texelSize = static_cast<float>(texel);
}

}  // namespace kestrapine
