/*
 * Builds the templates of two effects and plays copies of them. The effect for a placed piece
 * comes from a pool and goes back to it after a fixed time, while the celebration is copied under
 * its target and destroyed when it is over. Both are given the default camera size, against which
 * the current zoom or the size of the pieces is weighed. Build must have run before either is
 * played, since it sets the pool and the template.
 */
#include "game/puzzle/EffectManager.h"

#include "engine/core/Tween.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "game/audio/SequentialSoundPlayer.h"
#include "game/base/PoolManager.h"
#include "game/models/MeshBoundsHelper.h"
#include "game/puzzle/SnapEffect.h"
#include "game/ui/Theme.h"

namespace kestrapine {
namespace {

constexpr int PreloadedPlaceEffects = 3;
constexpr float PlaceFxSeconds = 3;
// Outlasts the celebration: confetti falls for 5 seconds and lives 5.5, which makes 10.5, and the
// last firework starts at 5.4 and lives 1.9, which makes 7.3.
constexpr float CompleteFxSeconds = 12;

// The dot product with ones adds up the three sides: a box of 2 by 4 by 6 gives 12 / 3 = 4.
float MeanSize(const Bounds& bounds) {
  return glm::dot(bounds.Size(), Vec3(1)) / 3;
}

void AddFirework(Node& show, Vec3 position, Color color, float delay) {
  Node& firework = show.AddChild("firework");
  firework.SetLocalPosition(position);
  ParticleSettings sparks{.shape = ParticleShape::Glow,
                          .colors = {color, Lerp(color, Theme::White, 0.4f)},
                          .burst = 110,
                          .delay = delay,
                          .lifetime = 1.9f,
                          .spread = 12,
                          .gravity = 0.2f,
                          .drag = 2.4f,
                          .size = 0.8f,
                          .growth = 0.3f};
  firework.Add<ParticleEmitter>(sparks);
  // The second emitter differs in shape and number only, so its 20 sparkles burst at the same
  // moment and in the same colours as the 110 glowing sparks.
  sparks.shape = ParticleShape::Sparkle;
  sparks.burst = 20;
  firework.Add<ParticleEmitter>(sparks);
}

/// Fireworks over the model, and confetti drifting down on it.
std::unique_ptr<Node> MakeCelebration() {
  const std::vector colors{Theme::Gold, Theme::Coral, Theme::Teal, Theme::Violet, Color::Hex(0xFF9BD2)};
  const Vec3 places[] = {{0, 17, 0}, {3, 13, -3}, {-3, 20, 3}, {-3, 14, 3}, {3, 21, -3},
                         {0, 13, 0}, {-2, 18, 2}, {3, 16, -3}, {-3, 15, 3}, {0, 20, 0}};
  constexpr float FireworkInterval = 0.6f;

  auto show = std::make_unique<Node>("CompleteFx");
  auto& bangs = show->Add<SequentialSoundPlayer>();
  for (std::size_t i = 0; i < std::size(places); ++i) {
    // There are ten places and five colours, so the colours come round again: the sixth firework
    // is gold like the first.
    AddFirework(*show, places[i], colors[i % colors.size()], i * FireworkInterval);
    bangs.soundFX.push_back(SfxClip::fire_01);
    // The same delay as the firework's own, so that bang and burst stay together; a change to one
    // needs the other.
    bangs.delayTime.push_back(i * FireworkInterval);
  }
  Node& confetti = show->AddChild("confetti");
  confetti.SetLocalPosition({0, 24, 0});
  confetti.Add<ParticleEmitter>(ParticleSettings{.shape = ParticleShape::Confetti,
                                                 .colors = colors,
                                                 .rate = 36,
                                                 .duration = 5,
                                                 .lifetime = 5.5f,
                                                 .area = {15, 4, 15},
                                                 .velocity = {0, -4.5f, 0},
                                                 .spread = 0.8f,
                                                 .sway = 0.7f,
                                                 .size = 0.4f,
                                                 .spin = 240});
  return show;
}

}  // namespace

void EffectManager::Build(Node& sceneRoot) {
  Node& node = sceneRoot.AddChild("EffectManager");
  auto& manager = node.Add<EffectManager>();
  // The celebration is made once and kept outside the scene; PlayCompleteFx adds copies of it.
  manager.CompleteFxPrefab = MakeCelebration();
  manager.placeFxPool = node.AddChild("placeFxPool").Add<Util::Pool>();
  manager.placeFxPool->prefab = SnapEffect::MakeTemplate();
  manager.placeFxPool->preLoad = PreloadedPlaceEffects;
}

void EffectManager::PlayPlaceFx(const Node& target, const Bounds& totalBounds) {
  // Empty bounds mean that the target has no mesh. The effect then plays at the node's position,
  // with a piece size of 0.
  const bool hasShape = MeshBoundsHelper::GetBounds(target) != Bounds{};
  const Bounds bounds =
      hasShape ? MeshBoundsHelper::GetBounds(target) : Bounds::Around(target.Position(), Vec3(0));
  Node* effect = placeFxPool->Spawn(bounds.Center(), NoRotation);
  // Without an instance from the pool the piece is placed with no effect.
  if (!effect) return;
  effect->Get<SnapEffect>()->Play(MeanSize(bounds), MeanSize(totalBounds), defaultCameraOrthSize);
  Util::PoolManager::Despawn(*effect, PlaceFxSeconds);
}

void EffectManager::PlayCompleteFx(Node& target) {
  // At a camera size of 24 and a default of 16 the zoom is 1.5. Scale and offset both grow by it,
  // so the show keeps its size and its place in the picture.
  const float zoom = Camera::Main()->orthographicSize / defaultCameraOrthSize;
  Node& effect = target.AddCopyOf(*CompleteFxPrefab);
  effect.SetLocalScale(effect.LocalScale() * zoom);
  effect.SetLocalPosition(effect.LocalPosition() * zoom);
  Tween::After(&effect, CompleteFxSeconds, [&effect] { effect.Destroy(); });
}

}  // namespace kestrapine
