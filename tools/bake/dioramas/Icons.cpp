/*
 * Renders the large picture of the finished diorama and the small round badges of its effects and
 * its light. Each function sets up a scene, lets the Studio take a square shot, and stores the PNG
 * bytes in the caller's outputs under the resource path. AddModelIcons hides objects only in a
 * copy of the surveyed model, so the survey itself stays as it was.
 */
#include "bake/dioramas/Icons.h"

#include <algorithm>

#include "bake/dioramas/Assembler.h"
#include "bake/dioramas/Surroundings.h"
#include "game/data/ResourcePath.h"

namespace kestrapine::bake {
namespace {

using namespace content;

constexpr int DioramaIconSide = 512;
constexpr int BadgeSide = 192;
constexpr std::array<float, 1> Unturned{0};

// Alpha fades over the last pixel before the rim. At width 192 the radius is 96: the pixel at (0,
// 96) lies 95.5 from the middle and gets about 0.5, while a corner gets 0. The middle comes from
// the width alone, so the picture must be square.
Picture CutRound(Picture picture) {
  const float radius = picture.Width() / 2.0f;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const float coverage = Clamp01(radius - glm::distance(Vec2(x, y) + 0.5f, Vec2(radius)));
      picture.Set(x, y, picture.At(x, y).WithAlpha(coverage));
    }
  }
  return picture;
}

/// A handful of its particles, large and close together, against a dusk that shows pale ones too.
Picture EffectIcon(const Item& effect, Studio& studio) {
  constexpr float ParticlesShown = 22;
  Node sample(effect.name);
  for (const ParticleSettings& emitter : effect.emitters) {
    // With a lifetime of 1, the rate is also the number alive at a time: two emitters get 11 each,
    // 22 together. A size of 0.1 doubles to 0.2, while 0.3 stops at 0.42.
    const ParticleSettings gathered{.shape = emitter.shape,
                                    .colors = emitter.colors,
                                    .rate = ParticlesShown / effect.emitters.size(),
                                    .lifetime = 1,
                                    .area = Vec3(1.3f),
                                    .size = std::min(0.42f, 2 * emitter.size),
                                    .spin = emitter.spin};
    sample.Add<ParticleEmitter>(gathered);
  }
  const View view{.position = FromEuler(View::Quarter) * AxisForward * -10.0f};
  return CutRound(studio.Take(
      sample,
      {.view = view, .side = BadgeSide, .backdrop = Backdrop{0x343A6B, 0x454A85, 0x5C5A9C, 0x7A6BB0}}));
}

std::unique_ptr<Node> Finished(const Survey& survey, const Diorama& diorama) {
  auto finished = survey.model.Copy();
  const std::vector<Item>& items = diorama.Items();
  for (const Survey::Object& object : survey.objects) {
    // An object that is not a piece is hidden, unless some item names it as the one it replaces.
    const bool standsUntilReplaced = std::any_of(
        items.begin(), items.end(), [&](const Item& item) { return item.replaces == object.itemName; });
    // The copy keeps the order of the children, so a sibling index from the survey picks the same
    // object here.
    finished->Children()[object.node->SiblingIndex()]->SetActive(object.isPiece || standsUntilReplaced);
  }
  return finished;
}

}  // namespace

void AddModelIcons(const Survey& survey, const Diorama& diorama, Studio& studio, Outputs& outputs) {
  const auto finished = Finished(survey, diorama);
  const Studio::Shot shot{
      .view = View::ForPicture(*finished, Unturned), .side = DioramaIconSide, .lighting = diorama.lighting};
  outputs[ResourcePath::GetDioramaIconPath(diorama.id) + ".png"] = studio.Take(*finished, shot).ToPng();
  for (const Item& item : diorama.Items()) {
    if (item.category != Category::Effect) continue;
    outputs[ResourcePath::GetEffectIconPath(diorama.id, item.name) + ".png"] =
        EffectIcon(item, studio).ToPng();
  }
}

void AddLightIcon(const Diorama& diorama, Studio& studio, Outputs& outputs) {
  constexpr Paint Plaster = 0xFBF8F1;
  constexpr float Margin = 1.2f;
  Node sample("Sample");
  Clothe(sample,
         Cylinder(2, 0.3f, Plaster, 32).Up(-0.3f) + Ball(0.65f, Plaster, 20).Smooth().At(1, 0.65f, 0.1f) +
             Cone(0.7f, 2.3f, Plaster, 8).At(-0.5f, 0, -0.7f) + Box(Vec3(0.8f), Plaster).At(-0.3f, 0, 1));
  Studio::Shot shot{.view = View::ForPicture(sample, Unturned),
                    .side = BadgeSide,
                    .lighting = diorama.lighting,
                    .backdrop = diorama.backdrop};
  // A larger view shrinks the sample to 1 / 1.2, about 83 percent of its fitted size, which keeps
  // it clear of the rim that CutRound fades.
  shot.view.size *= Margin;
  outputs[ResourcePath::GetIconPath(LightName(diorama)) + ".png"] =
      CutRound(studio.Take(sample, shot)).ToPng();
}

}  // namespace kestrapine::bake
