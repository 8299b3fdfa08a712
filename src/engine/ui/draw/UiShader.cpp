/*
 * Holds the one pair of shader sources for the interface and builds variants of it. Each feature
 * bit becomes a define that switches on a block of the fragment shader, so a plain batch pays for
 * none of them.
 */
#include "engine/ui/draw/UiShader.h"

#include <string>

#include "engine/render/Gl.h"
#include "engine/ui/draw/Batches.h"

namespace kestrapine {
namespace {

// Maps screen pixels to clip space: on a screen 800 wide, 400 becomes 0. Half size and edge are
// flat, being equal at all four corners of a quad.
constexpr const char* VertexSource = R"(
layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec4 inColor;
layout(location = 2) in vec2 inUv;
layout(location = 3) in vec4 inBox;
layout(location = 4) in vec4 inEdge;
uniform vec2 screenSize;
out vec2 screenPoint;
out vec4 color;
out vec2 uv;
out vec2 point;
flat out vec2 halfSize;
flat out vec4 edge;

void main() {
  screenPoint = inPosition;
  color = inColor;
  uv = inUv;
  point = inBox.xy;
  halfSize = inBox.zw;
  edge = inEdge;
  gl_Position = vec4(inPosition / screenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// `DistanceToBox` is negative inside. `edge` holds the top and bottom radii, the outline width and
// the slope of the fade. Effects vanish at zero: with `unpainted` 0 the clay begins above the
// picture's top, and at 1 it covers it all; with `shine` 0 or 1 the band lies just off the
// picture.
constexpr const char* FragmentSource = R"(
in vec2 screenPoint;
in vec4 color;
in vec2 uv;
in vec2 point;
flat in vec2 halfSize;
flat in vec4 edge;
uniform sampler2D picture;
uniform float unpainted;
uniform float shine;
uniform vec4 clipBox;
uniform float clipRadius;
out vec4 fragment;

float DistanceToBox(vec2 fromCenter, vec2 reach, float radius) {
  vec2 beyond = abs(fromCenter) - reach + radius;
  return length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - radius;
}

vec4 AsClay(vec4 painted) {
  float lightness = dot(painted.rgb, vec3(0.3, 0.55, 0.15));
  return vec4(vec3(0.53, 0.52, 0.58) * painted.a + 0.38 * lightness, painted.a);
}

void main() {
  fragment = color;
#ifdef TEXTURED
  fragment *= texture(picture, uv);
#endif
#ifdef EFFECTS
  fragment = mix(fragment, AsClay(fragment), clamp((uv.y - 1.0 + unpainted * 1.02) * 50.0, 0.0, 1.0));
  float fromBand = abs(uv.x * 0.7 + (1.0 - uv.y) * 0.3 - (shine * 1.4 - 0.2));
  fragment.rgb = mix(fragment.rgb, fragment.aaa, 0.7 * (1.0 - smoothstep(0.03, 0.2, fromBand)));
#endif
#ifdef EDGE
  float outside = DistanceToBox(point, halfSize, point.y > 0.0 ? edge.x : edge.y);
  fragment *= smoothstep(0.0, 1.0, 0.5 - max(outside, -outside - edge.z) * edge.w);
#endif
#ifdef CUTOUT
  fragment *= clamp(1.0 + DistanceToBox(uv, halfSize, uv.y > 0.0 ? edge.x : edge.y), 0.0, 1.0);
#endif
#ifdef ROUNDED_CLIP
  fragment *= clamp(0.5 - DistanceToBox(screenPoint - clipBox.xy, clipBox.zw, clipRadius), 0.0, 1.0);
#endif
}
)";

}  // namespace

std::unique_ptr<GlProgram> MakeUiProgram(unsigned features) {
  // `CanvasOverlay::Apply` tests the same bits before it sets the uniforms of a block.
  std::string preamble;
  if (features & BatchState::Edge) preamble += "#define EDGE\n";
  if (features & BatchState::Textured) preamble += "#define TEXTURED\n";
  if (features & BatchState::Effects) preamble += "#define EFFECTS\n";
  if (features & BatchState::RoundedClip) preamble += "#define ROUNDED_CLIP\n";
  if (features & BatchState::Cutout) preamble += "#define CUTOUT\n";
  return std::make_unique<GlProgram>(VertexSource, FragmentSource, preamble);
}

}  // namespace kestrapine
