/*
 * Builds the landing effect as a template and plays it, scaled to the piece and to the camera's
 * zoom. Play sets the sizes and starts SpringOut, which brings out the stars in the order of
 * AnimationText. A star sits inside an arm, so scaling the arm both moves the star outwards and
 * enlarges it.
 */
#include "game/puzzle/SnapEffect.h"

#include "engine/core/Tween.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "game/ui/Theme.h"

namespace kestrapine {
namespace {

constexpr float MarkInterval = 0.05f;
constexpr float MarkDuration = 1;

/// Faces -z, with every other facet a shade darker.
std::shared_ptr<Mesh> MakeStar(float radius) {
  // Even corners lie at the full radius and odd ones at half, which gives five points. The count
  // must stay even: corner 10 then falls on corner 0 and closes the star.
  constexpr int Corners = 10;
  const auto corner = [radius](int index) {
    return AngleAxis(-360.0f * index / Corners, AxisForward) * AxisUp * (index % 2 ? radius / 2 : radius);
  };
  MeshData star;
  for (int i = 0; i < Corners; ++i) {
    for (const Vec3 position : {Vec3(0), corner(i), corner(i + 1)}) {
      // Facets share no vertices, 30 in all, because neighbours differ in colour.
      star.indices.push_back(star.positions.size());
      star.positions.push_back(position);
      star.colors.push_back(i % 2 ? Color::Hex(0xFFD95E) : Theme::Gold);
    }
  }
  return std::make_shared<Mesh>(std::move(star));
}

}  // namespace

std::unique_ptr<Node> SnapEffect::MakeTemplate() {
  auto root = std::make_unique<Node>("SnapEffect");
  auto& effect = root->Add<SnapEffect>();

  effect.particleFX = root->AddChild("particleFX");
  effect.particleFX->Add<ParticleEmitter>(ParticleSettings{.shape = ParticleShape::Sparkle,
                                                           .colors = {Theme::White, Color::Hex(0xFFE27A)},
                                                           .burst = 14,
                                                           .lifetime = 0.8f,
                                                           .spread = 13,
                                                           .drag = 4,
                                                           .size = 1.1f,
                                                           .growth = 0.4f,
                                                           .spin = 90});
  effect.particleFX->Add<ParticleEmitter>(
      ParticleSettings{.shape = ParticleShape::Confetti,
                       .colors = {Theme::Coral, Theme::Teal, Theme::Gold, Theme::Violet},
                       .burst = 18,
                       .lifetime = 1.1f,
                       .velocity = {0, 6, 0},
                       .spread = 11,
                       .drag = 3,
                       .size = 0.4f,
                       .spin = 360});

  Node& marks = root->AddChild("marks");
  const auto material = std::make_shared<Material>(Material{.kind = MaterialKind::Unlit});
  // The star stands 2 up its arm, so tilting the arm fans it out: at 38 degrees it is about 1.23
  // to the side and 1.58 up.
  for (const float degrees : {38.0f, 0.0f, -38.0f}) {
    Node& arm = *effect.AnimationText.emplace_back(marks.AddChild("arm"));
    arm.SetLocalEulerAngles({0, 0, degrees});
    Node& mark = arm.AddChild("star");
    mark.SetLocalPosition({0, 2, 0});
    mark.Add<MeshRenderer>(MakeStar(degrees == 0 ? 0.5f : 0.36f), material);
  }
  return root;
}

// Moves the node from where it stands, so it must be at the landing point before the call. The
// total size and the default camera size are divisors and must not be zero.
void SnapEffect::Play(float selfSize, float totalSize, float defaultCameraOrthSize) {
  const Camera& camera = *Camera::Main();
  // A camera at half its default size gives 0.5, and marks half as large in the world look the
  // same on the screen.
  const float zoom = camera.orthographicSize / defaultCameraOrthSize;
  const float scale = selfSize / totalSize;
  const float distanceScale = 2 * Lerp(0.4f, 1.0f, scale);

  // The view is orthographic, so this only brings the effect out in front of the model.
  GetNode().SetPosition(GetNode().Position() - camera.GetNode().Forward() * (2 * totalSize));
  AnimationText.front()->Parent()->SetLocalScale(zoom);
  particleFX->SetLocalScale(Lerp(zoom, 1.6f * zoom, scale));
  for (ParticleEmitter* emitter : GetNode().GetAllInSubtree<ParticleEmitter>()) {
    emitter->gravity = Lerp(0.2f, 1.0f, zoom);
  }
  // Dividing by distanceScale cancels the arm's scale, so distance and star size are set apart.
  // For a distanceScale of 0.8 the star is to be 1.24, textScale is 1.55, and 0.8 times 1.55 is
  // 1.24 again.
  Start(SpringOut(distanceScale, Lerp(0.2f, 1.5f, distanceScale) / distanceScale));
}

Routine SnapEffect::SpringOut(float distanceScale, float textScale) {
  Node& marks = *AnimationText.front()->Parent();
  marks.SetActive(true);
  marks.SetRotation(Camera::Main()->GetNode().Rotation());
  // Hides the stars that still wait for their turn.
  for (const Ref<Node>& arm : AnimationText) arm->SetLocalScale(0);

  for (const Ref<Node>& arm : AnimationText) {
    Node& mark = *arm->Children().front();
    arm->SetLocalScale(startSize * distanceScale);
    mark.SetLocalScale(textScale);
    Tween::Scale(*arm, endSize * distanceScale, MarkDuration).SetEase(Ease::OutElastic);
    // The star shrinks in the last quarter of its second, from 0.75 to 1.
    Tween::Scale(mark, Vec3(0), MarkDuration / 4).SetDelay(MarkDuration * 3 / 4).SetEase(Ease::InBack);
    co_await Seconds(MarkInterval);
  }
  // The third star starts at 0.10 and is gone at 1.10. The loop ends at 0.15, so the marks go off
  // at 1.15, after the last tween.
  co_await Seconds(MarkDuration);
  marks.SetActive(false);
}

}  // namespace kestrapine
