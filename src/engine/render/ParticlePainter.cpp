/*
 * Draws each particle cloud as squares that a fragment shader cuts to shape. Paint sets the GL
 * state, works out the corners in clip space on the CPU, and streams a cloud's vertices in one
 * draw, with the program that ProgramFor keeps for its shape. The shader puts out colour already
 * multiplied by alpha, so it counts on the blend function that Renderer::Start sets.
 */
#include "engine/render/ParticlePainter.h"

#include <cmath>

#include <fmt/core.h>

namespace kestrapine {
namespace {

constexpr const char* VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 vertexColor;
layout(location = 2) in vec3 cornerAndShape;
flat out vec4 color;
out vec2 point;

void main() {
  color = vertexColor;
  point = cornerAndShape.xy;
  gl_Position = vec4(position, 1.0);
}
)";

// Cover hides what lies behind, while light mostly adds to it, giving only 0.4 of itself to alpha.
// For a Glow at radius 0.5, cover is 0 and halo 0.5, so light is 0.9 * 0.25 = 0.225 and alpha
// 0.09, times the particle's own.
constexpr const char* FragmentShader = R"(
const int Disc = 0, Puff = 1, Sparkle = 2, Glow = 3, Confetti = 4, Petal = 5;
// A program for each shape keeps the others' work out of every pixel.
const int shape = SHAPE;
// The corners of the pixels to leave alone.
uniform vec4 except;
flat in vec4 color;
in vec2 point;
out vec4 result;

void main() {
  if (all(greaterThanEqual(gl_FragCoord.xy, except.xy)) && all(lessThan(gl_FragCoord.xy, except.zw))) discard;
  vec2 p = abs(point);
  float radius = length(p);
  float pixel = length(fwidth(point));
  float halo = max(1.0 - radius, 0.0);
  // How far inside the outline the point lies.
  float inside = halo;
  float softness = pixel;
  float light = 0.0;
  vec3 paint = color.rgb;
  if (shape == Puff) {
    softness = 0.7;
  } else if (shape == Sparkle) {
    inside = 1.0 - pow(p.x, 0.55) - pow(p.y, 0.55) + pixel;
    softness = 2.0 * pixel;
    light = 0.5 * halo * halo;
    paint = mix(paint, vec3(1.0), smoothstep(0.6, 1.0, halo));
  } else if (shape == Glow) {
    inside = 0.3 - radius;
    softness = 0.15 + pixel;
    light = 0.9 * halo * halo;
    paint = mix(paint, vec3(1.0), 0.6 * smoothstep(0.75, 1.0, halo));
  } else if (shape == Confetti) {
    inside = min(0.6 - p.x, 1.0 - p.y);
  } else if (shape == Petal) {
    inside = (1.0 - point.x * point.x) * (0.6 + 0.25 * point.x) - p.y;
    paint = mix(paint, vec3(1.0), 0.2 * (1.0 + point.x));
  }
  float cover = smoothstep(0.0, softness, inside);
  light *= 1.0 - cover;
  result = vec4(paint * (cover + light), cover + 0.4 * light) * color.a;
}
)";

}  // namespace

void ParticlePainter::Paint(const Scenery& scenery, const ParticleClip& clip) {
  const IVec2 corner = clip.within.Min();
  const IVec2 size = clip.within.Size();
  Gl::SetEnabled(GL_SCISSOR_TEST, !clip.within.IsEmpty());
  glScissor(corner.x, corner.y, size.x, size.y);
  // No pixel lies below zero, so the zero rectangle discards nothing.
  const Vec4 except = clip.except.IsEmpty() ? Vec4(0) : Vec4(clip.except.Min(), clip.except.Max());
  glEnable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  // Particles blend over one another, so they write no depth. This mask stays off on return.
  glDepthMask(GL_FALSE);
  const Vec2 toClipSize = scenery.ClipUnitsPerWorldUnit();
  std::vector<VertexStream::Vertex> vertices;
  // Cloud by cloud, since each has one shape.
  for (const ParticleCloud& cloud : scenery.clouds) {
    vertices.clear();
    // The origin is added in double precision, before the result is narrowed, for clouds far from
    // the world's zero.
    const Mat4 toClip = glm::translate(scenery.viewProjection, glm::dvec3(cloud.origin));
    for (const Particle& particle : cloud.particles) {
      // w is dropped and the shader puts 1 in its place, which holds only while the projection has
      // no perspective.
      const Vec3 center = toClip * Vec4(particle.offset, 1);
      const Vec2 right(std::cos(glm::radians(particle.degrees)), std::sin(glm::radians(particle.degrees)));
      const glm::mat2 turn(right, Vec2(-right.y, right.x));
      for (const Vec2 corner : VertexStream::SquareCorners) {
        // Scaled after the turn, since the two axes of clip space may differ in scale and the
        // square would otherwise be skewed. Corner (1, 0) at size 2 starts as (1, -1).
        const Vec2 offset = turn * ((corner - 0.5f) * particle.size) * toClipSize;
        vertices.push_back({center + Vec3(offset, 0), particle.color,
                            Vec3(corner * 2.0f - 1.0f, static_cast<int>(particle.shape))});
      }
    }
    // The first particle stands for the whole cloud, which must hold at least one.
    const GlProgram& program = ProgramFor(cloud.particles.front().shape);
    program.Use();
    program.Set("except", except);
    stream.Draw(GL_TRIANGLES, vertices);
  }
  glDisable(GL_SCISSOR_TEST);
}

// Builds a shape's program at the first request and returns the same one afterwards. The enum's
// value is both the array index and the SHAPE number, so its order must match the constants in
// FragmentShader.
const GlProgram& ParticlePainter::ProgramFor(ParticleShape shape) {
  std::optional<GlProgram>& program = programs.at(static_cast<std::size_t>(shape));
  if (!program)
    program.emplace(VertexShader, FragmentShader, fmt::format("#define SHAPE {}\n", static_cast<int>(shape)));
  return *program;
}

}  // namespace kestrapine
