/*
 * Draws the scene's meshes with shaders that work out two colours for a vertex, in shade and in
 * full sun, and let the shadow map choose between them for a pixel. Paint goes through the meshes
 * in the order given and takes one of four programs, by water and by shadows, from ProgramFor.
 * SetLight runs when the program changes, SetSurface and SetPlace for each mesh.
 */
#include "engine/render/MeshPainter.h"

#include <utility>

#include "engine/render/ShadowMap.h"

namespace kestrapine {
namespace {

// Colours stay in sRGB, taken as the square root of light: lights are summed as squares.
constexpr const char* VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 vertexColor;

uniform mat4 toClip;
uniform mat4 toShadowMap;
uniform mat3 fromWorld;
uniform vec3 toSun;
// Between the ways to the sun and to the eye.
uniform vec3 halfway;
uniform vec3 sunlight;
uniform vec3 ambient[6];
uniform float shadowStrength;
uniform float shadowTexel;
uniform vec4 color;
uniform vec4 highlight;
// The share of the vertex colours, of shining by itself, of shading while it shines, and of gloss.
uniform vec4 finish;
uniform vec2 waves;

out vec4 inShade;
out vec3 fromSun;
out vec3 shadowPoint;

vec3 AmbientOn(vec3 n) {
  vec3 share = n * n;
  return share.x * (n.x > 0.0 ? ambient[0] : ambient[1]) + share.y * (n.y > 0.0 ? ambient[2] : ambient[3]) +
         share.z * (n.z > 0.0 ? ambient[4] : ambient[5]);
}

void main() {
  vec3 point = position;
  vec3 n = normalize(normal * fromWorld);
  vec3 paint = color.rgb * mix(vec3(1.0), vertexColor.rgb, finish.x);
#ifdef WATER
  float swell = sin(dot(position, vec3(1.1, 0.7, 0.7)) + 3.0 * waves.y) +
                sin(dot(position, vec3(-0.8, 1.3, 1.3)) + 4.0 * waves.y);
  point += fromWorld[1] * swell * 0.5 * waves.x;
  float level = smoothstep(0.5, 0.9, n.y);
  float glint = sin(vertexColor.a * 6.2832 + (vertexColor.a > 0.5 ? 3.0 : 4.0) * waves.y);
  paint *= 1.0 + level * (0.035 * glint + 0.02 * swell);
  paint = mix(paint, vec3(1.0), level * 0.1 * smoothstep(1.2, 2.6, glint + swell));
#endif
  float facing = dot(n, toSun);
  vec3 direct = sunlight * max(facing, 0.0);
  vec3 around = AmbientOn(n);
  vec3 shaded = paint * sqrt(around + direct * (1.0 - shadowStrength));
  vec3 sunny = paint * sqrt(around + direct);

  float mirroring = max(dot(n, halfway), 0.0);
  mirroring *= mirroring;
  float sheen = finish.w * mirroring * mirroring * mirroring;
  float alpha = mix(color.a, 1.0, sheen);
  sunny += sheen * sunlight;

  // What shines keeps a little relief, about a brightness above that of its paint.
  float relief = 1.0 + finish.z * (0.6 + facing);
  vec3 shine = mix(highlight.rgb, paint, finish.y * (1.0 - highlight.a)) * relief;
  float shining = max(finish.y, highlight.a);
  inShade = vec4(min(mix(shaded, shine, shining), 1.0), 1.0) * alpha;
  fromSun = min(mix(sunny, shine, shining), 1.0) * alpha - inShade.rgb;

  // Looking up the shadow a little off the surface keeps it from shadowing itself.
  vec3 lift = (n * (2.5 - 1.4 * facing * facing) + toSun * 0.5) * shadowTexel;
  shadowPoint = (toShadowMap * vec4(point + fromWorld * lift, 1.0)).xyz;
  gl_Position = toClip * vec4(point, 1.0);
}
)";

// `inShade` is already multiplied by alpha, and `fromSun` is what full sun adds to it. A channel
// of 0.4 in shade and 0.7 in sun, with one of the two looks lit, gives 0.4 + 0.3 * 0.5 = 0.55.
constexpr const char* FragmentShader = R"(
uniform highp sampler2DShadow shadowMap;
uniform vec3 softness;
in vec4 inShade;
in vec3 fromSun;
in vec3 shadowPoint;
out vec4 result;

void main() {
#ifdef SHADOWS
  // Each look is filtered over four texels; a third and a fourth would cost a tenth of the frame.
  float sun = (texture(shadowMap, shadowPoint + softness) + texture(shadowMap, shadowPoint - softness)) * 0.5;
#else
  float sun = 1.0;
#endif
  result = vec4(inShade.rgb + fromSun * sun, inShade.a);
}
)";

// Undoes the shader's square root, so that lights can be added. Channels of 0.6 and 0.8 add up to
// 0.36 + 0.64 = 1, whose root is 1, not 1.4.
Vec3 AsLight(Color color) {
  const Vec3 channels(color.r, color.g, color.b);
  return channels * channels;
}

// Packs what the shader reads as `finish`, with bools as 0 or 1. A Lit mesh with vertex colours
// gives (1, 0, 0.09, 0); it has relief too because its highlight can make it shine. Unlit has
// none, which leaves its paint unshaded.
Vec4 FinishOf(const MeshDraw& draw) {
  constexpr float Relief = 0.09f;
  constexpr float GlassGloss = 0.3f;
  const bool isUnlit = draw.kind == MaterialKind::Unlit;
  const bool isGlass = draw.kind == MaterialKind::Transparent && !draw.waves;
  return {draw.usesVertexColors, isUnlit || draw.kind == MaterialKind::Glow, isUnlit ? 0 : Relief,
          isGlass ? GlassGloss : 0};
}

void SetMatrix(const GlProgram& program, const char* name, const glm::mat3& matrix) {
  glUniformMatrix3fv(program.Uniform(name), 1, GL_FALSE, &matrix[0].x);
}

void SetLight(const GlProgram& program, const Scenery& scenery, const ShadowMap* shadows) {
  program.Set("toSun", -scenery.sunDirection);
  const Vec3 halfway = -scenery.sunDirection - scenery.viewDirection;
  // When the camera looks straight into the sun the two directions cancel out. The floor then
  // gives a zero vector, and so no sheen, instead of NaN.
  program.Set("halfway", halfway / std::max(glm::length(halfway), 1e-3f));
  // A negative intensity would put a negative number under the shader's square root.
  program.Set("sunlight", AsLight(scenery.sunlight.color) * std::max(scenery.sunlight.intensity, 0.0f));
  // Programs without shadows take the sun as 1 in the fragment shader, so the values below would
  // have no effect there.
  if (!shadows) return;
  program.Set("shadowStrength", Clamp01(scenery.sunlight.shadowStrength));
  program.Set("shadowTexel", shadows->TexelSize());
  // Map coordinates run from 0 to 1, so this is 0.4 of a texel to either side along the diagonal.
  // The zero leaves the compared depth alone.
  program.Set("softness", Vec3(0.4f, 0.4f, 0) / static_cast<float>(shadows->Size()));
}

void SetSurface(const GlProgram& program, const MeshDraw& draw, const Scenery& scenery) {
  std::array<Vec3, 6> ambient;
  // A mesh's own ambient light replaces the sun's entirely. The order of the faces must match
  // AmbientOn: +x, -x, +y, -y, +z, -z.
  std::ranges::transform(draw.ambient.value_or(scenery.sunlight.ambient).faces, ambient.begin(), AsLight);
  glUniform3fv(program.Uniform("ambient"), ambient.size(), &ambient[0].x);
  program.Set("color", draw.color);
  program.Set("highlight", draw.highlight);
  program.Set("finish", FinishOf(draw));
  if (draw.waves) program.Set("waves", *draw.waves);
}

void SetPlace(const GlProgram& program, const Mat4& world, const Scenery& scenery, const ShadowMap* shadows) {
  // A mesh that is squashed flat has no inverse; any will do.
  const glm::mat3 inverse = glm::inverse(glm::mat3(world));
  // The shader's `normal * fromWorld` applies the inverse transposed, which keeps normals at right
  // angles to a surface that is scaled unevenly. Multiplying by Vec3(1) sums each row, so one
  // infinite or NaN entry is enough to choose the fallback.
  const glm::mat3 fromWorld = IsFinite(inverse * Vec3(1)) ? inverse : glm::transpose(glm::mat3(world));
  SetMatrix(program, "fromWorld", fromWorld);
  // Multiplied in double and narrowed afterwards, so that large world positions cancel against the
  // view before precision is lost.
  program.Set("toClip", Mat4(scenery.viewProjection * glm::dmat4(world)));
  if (shadows) program.Set("toShadowMap", Mat4(shadows->WorldToMap() * glm::dmat4(world)));
}

}  // namespace

void MeshPainter::Paint(const Scenery& scenery, const ShadowMap* shadows) {
  if (shadows) shadows->Bind();
  const GlProgram* inUse = nullptr;
  for (const MeshDraw& draw : scenery.meshes) {
    const GlProgram& program = ProgramFor(draw.waves.has_value(), shadows);
    // `inUse` starts as null, so the first mesh always sets program and light. Going from dry to
    // water and back sends the light again.
    if (std::exchange(inUse, &program) != &program) {
      program.Use();
      SetLight(program, scenery, shadows);
    }
    SetSurface(program, draw, scenery);
    SetPlace(program, draw.placed.world, scenery, shadows);
    Gl::SetEnabled(GL_BLEND, draw.IsBlended());
    // A blended mesh writes no depth, so it does not hide meshes behind it that are drawn later.
    glDepthMask(!draw.IsBlended());
    draw.placed.Draw();
  }
}

const GlProgram& MeshPainter::ProgramFor(bool isWater, bool hasShadows) {
  // 0 is plain, 1 has shadows, 2 is water and 3 is both. A slot is compiled when first needed and
  // stays in place, so Paint can compare addresses.
  std::optional<GlProgram>& program = programs[isWater * 2 + hasShadows];
  if (!program) {
    program.emplace(VertexShader, FragmentShader,
                    std::string(isWater ? "#define WATER\n" : "") + (hasShadows ? "#define SHADOWS\n" : ""));
  }
  return *program;
}

}  // namespace kestrapine
