/*
 * Draws a backdrop, a scenery picture, a halo and lines into the bound target. GradeOf builds one
 * matrix that BackdropAt applies on the processor and GradedShader applies per pixel, so backdrop
 * and scenery answer alike to the same settings. Colours are blended premultiplied, and
 * DrawScenery and DrawLines rely on the blend function already being set for that. The backdrop
 * turns blending off, and the other layers each turn it on again.
 */
#include "engine/render/Compositor.h"

#include <cmath>

#include "engine/render/Halo.h"

namespace kestrapine {
namespace {

/// Makes up for how thin the light of a small lamp is spread.
constexpr float HaloGain = 1.8f;

constexpr const char* ColoredVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec4 vertexColor;
out vec4 color;
void main() {
  color = vec4(vertexColor.rgb * vertexColor.a, vertexColor.a);
  gl_Position = vec4(position, 0.0, 1.0);
}
)";

constexpr const char* ColoredShader = R"(
in vec4 color;
out vec4 result;
void main() { result = color; }
)";

constexpr const char* PlainShader = R"(
uniform sampler2D picture;
in vec2 source;
out vec4 result;
void main() { result = texture(picture, source); }
)";

// The clamp comes before the vignette, so an overexposed colour is cut to 1 and still darkens
// towards the edge. In a corner the squared distance is 0.5, which leaves a factor of 1 -
// vignette.
constexpr const char* GradedShader = R"(
uniform sampler2D picture;
uniform mat4 grade;
uniform float vignette;
in vec2 source;
in vec2 point;
out vec4 result;
void main() {
  vec4 color = clamp(grade * texture(picture, source), 0.0, 1.0);
  vec2 fromCenter = point - 0.5;
  result = vec4(color.rgb * (1.0 - 2.0 * vignette * dot(fromCenter, fromCenter)), color.a);
}
)";

/// Takes a premultiplied colour through saturation, exposure, tint and contrast.
Mat4 GradeOf(const PostProcessSettings& settings) {
  constexpr Vec3 Luminance{0.299f, 0.587f, 0.114f};
  const Vec3 gain =
      Vec3(settings.tint.r, settings.tint.g, settings.tint.b) * settings.exposure * settings.contrast;
  Mat4 grade(1);
  for (int channel = 0; channel < 3; ++channel) {
    // Saturation 0 gives all three outputs the channel's luminance, so pure red becomes a grey of
    // 0.299, while 1 keeps the identity column.
    const Vec3 saturated = glm::mix(Vec3(Luminance[channel]), Vec3(grade[channel]), settings.saturation);
    grade[channel] = Vec4(saturated * gain, 0);
  }
  // The offset sits in the alpha column, so it scales with coverage and empty pixels stay empty. A
  // contrast of 1.2 gives -0.1, which holds middle grey in place: 0.5 * 1.2 - 0.1 = 0.5.
  grade[3] = Vec4(Vec3((1 - settings.contrast) / 2), 1);
  return grade;
}

/// The backdrop is coloured only at the points of a grid, which spares every pixel the work.
IVec2 GridOf(const BackdropDraw& backdrop) {
  // Without tilt or vignette the colour depends on height alone, so one column is enough.
  const bool variesAcross = backdrop.tiltDegrees != 0 || backdrop.postProcess.vignette != 0;
  return {variesAcross ? 8 : 1, 18};
}

Color BackdropAt(const BackdropDraw& backdrop, const Mat4& grade, Vec2 point) {
  const float tilt = glm::radians(backdrop.tiltDegrees);
  const Vec2 up(-std::sin(tilt), std::cos(tilt));
  const Vec2 fromCenter = point - 0.5f;
  // The divisor is the square's extent along `up`, which keeps the position within 0 to 1 at every
  // tilt. At 45 degrees the top left corner gives 0.5 - 0.707 / 1.414 = 0.
  const Color color =
      backdrop.gradient.At(0.5f - glm::dot(fromCenter, up) / (std::abs(up.x) + std::abs(up.y)));
  const Vec4 graded = glm::clamp(grade * Vec4(color.r, color.g, color.b, 1), 0.0f, 1.0f) *
                      (1 - 2 * backdrop.postProcess.vignette * glm::dot(fromCenter, fromCenter));
  return {graded.r, graded.g, graded.b, 1};
}

}  // namespace

Compositor::Compositor()
    : colored(ColoredVertexShader, ColoredShader),
      plain(VertexStream::PointShader, PlainShader),
      graded(VertexStream::PointShader, GradedShader) {}

void Compositor::DrawBackdrop(const BackdropDraw& backdrop) const {
  const Mat4 grade = GradeOf(backdrop.postProcess);
  const IVec2 grid = GridOf(backdrop);
  std::vector<VertexStream::Vertex> vertices;
  for (int cell = 0; cell < grid.x * grid.y; ++cell) {
    for (const Vec2 corner : VertexStream::SquareCorners) {
      const Vec2 point = (Vec2(cell % grid.x, cell / grid.x) + corner) / Vec2(grid);
      vertices.push_back({Vec3(point * 2.0f - 1.0f, 0), BackdropAt(backdrop, grade, point)});
    }
  }
  glDisable(GL_BLEND);
  colored.Use();
  stream.Draw(GL_TRIANGLES, vertices);
}

void Compositor::DrawScenery(const Texture& picture, const Scenery& scenery,
                             const PostProcessSettings& postProcess) const {
  const Mat4 grade = GradeOf(postProcess);
  if (grade == GradeOf({}) && postProcess.vignette == 0) {
    plain.Use();
  } else {
    UseGraded(grade, postProcess.vignette);
  }
  glEnable(GL_BLEND);
  picture.Bind();
  // Pixel falls on pixel, so filtering would only cost time.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  // The region may fill just a part of the picture: 300 pixels of 512 read from 0 to 0.586.
  stream.DrawRectangle(scenery.RegionShare(),
                       Rect::Between(Vec2(0), scenery.region.Size() / Vec2(picture.Size())));
}

void Compositor::AddHalo(const Texture& halo, const Scenery& scenery, float strength) const {
  const Rect area = scenery.RegionShare(Halo::Reach * scenery.size.y);
  UseGraded(Mat4(strength * HaloGain), 0);
  glEnable(GL_BLEND);
  // Lightens without burning out what is bright already.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
  halo.Bind();
  stream.DrawRectangle(area, area);
  // Puts back premultiplied blending, which the other layers use without setting it.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Compositor::DrawLines(const std::vector<ScreenLine>& lines, IVec2 targetSize) const {
  std::vector<VertexStream::Vertex> vertices;
  for (const ScreenLine& line : lines) {
    for (const Vec2 end : {line.from, line.to}) {
      // Ends are moved to pixel centres before they are scaled to -1 to 1: 10.7 on a target 100
      // wide becomes 10.5, then -0.79.
      vertices.push_back({Vec3((glm::floor(end) + 0.5f) / Vec2(targetSize) * 2.0f - 1.0f, 0), line.color});
    }
  }
  glEnable(GL_BLEND);
  colored.Use();
  stream.Draw(GL_LINES, vertices);
}

void Compositor::UseGraded(const Mat4& grade, float vignette) const {
  // Must come first, because Set writes to the program in use.
  graded.Use();
  graded.Set("grade", grade);
  graded.Set("vignette", vignette);
}

}  // namespace kestrapine
