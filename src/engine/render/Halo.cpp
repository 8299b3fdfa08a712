/*
 * Makes a small picture of the bright parts of a scenery and blurs it in two passes. Update picks
 * the bright parts into the first stage, blurs them sideways into the second and then upright back
 * into the first, which Pixels returns. Pixels therefore needs an earlier Update, since the stages
 * start out null.
 */
#include "engine/render/Halo.h"

namespace kestrapine {
namespace {

constexpr int Height = 160;
constexpr Rect Whole{0, 0, 1, 1};

constexpr const char* PickBrightShader = R"(
uniform sampler2D picture;
uniform vec2 quarterPixel;
uniform vec2 lastPixel;
uniform float threshold;
in vec2 source;
out vec4 result;

vec3 BrightAt(float x, float y) {
  vec3 color = texture(picture, min(source + vec2(x, y) * quarterPixel, lastPixel)).rgb;
  return color * smoothstep(threshold - 0.05, threshold + 0.05, max(color.r, max(color.g, color.b)));
}

void main() {
  result = vec4(BrightAt(-1.0, -1.0) + BrightAt(1.0, -1.0) + BrightAt(-1.0, 1.0) + BrightAt(1.0, 1.0), 0.0) / 4.0;
}
)";

// Each look falls between two pixels and so weighs both.
constexpr const char* BlurShader = R"(
uniform sampler2D picture;
uniform vec2 pixel;
in vec2 source;
out vec4 result;

vec4 BothSides(float pixels) {
  return texture(picture, source + pixel * pixels) + texture(picture, source - pixel * pixels);
}

void main() {
  result = texture(picture, source) * 0.18 + BothSides(1.45) * 0.25 + BothSides(3.4) * 0.12 + BothSides(5.3) * 0.04;
}
)";

}  // namespace

Halo::Halo()
    : pickBright(VertexStream::PointShader, PickBrightShader), blur(VertexStream::PointShader, BlurShader) {}

void Halo::Update(const Texture& picture, const Scenery& scenery, float threshold) {
  if (picture.Stamp() == sourceStamp && threshold == sourceThreshold) return;
  sourceStamp = picture.Stamp();
  sourceThreshold = threshold;
  // The height is fixed and the width follows the scenery's shape: 1920 by 1080 gives 284 by 160.
  const IVec2 size(std::clamp(Height * scenery.size.x / scenery.size.y, 1, Picture::MaxSide), Height);
  for (auto& stage : stages) {
    if (!stage || stage->Size() != size) stage = std::make_unique<RenderTexture>(size);
  }

  // The shader writes an alpha of 0, so blending would add to the old content where it should
  // replace it.
  glDisable(GL_BLEND);
  stages[0]->BindAsTarget();
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  const Vec2 pictureSize = picture.Size();
  pickBright.Use();
  pickBright.Set("quarterPixel", 0.25f * scenery.size.y / Height / pictureSize);
  // The centre of the last pixel in use, so no look strays into the rest of the picture.
  pickBright.Set("lastPixel", (scenery.region.Size() - 0.5f) / pictureSize);
  pickBright.Set("threshold", threshold);
  picture.Bind();
  stream.DrawRectangle(scenery.RegionShare(), Rect::Between(Vec2(0), scenery.region.Size() / pictureSize));

  Blur(*stages[0], *stages[1], {1, 0});
  Blur(*stages[1], *stages[0], {0, 1});
}

// Source and target must differ, as a pass cannot read what it draws into. The weights add up to 1
// (0.18 + 2 * 0.41), so brightness is kept.
void Halo::Blur(const Texture& source, RenderTexture& target, Vec2 direction) const {
  target.BindAsTarget();
  source.Bind();
  blur.Use();
  blur.Set("pixel", direction / Vec2(source.Size()));
  stream.DrawRectangle(Whole, Whole);
}

}  // namespace kestrapine
