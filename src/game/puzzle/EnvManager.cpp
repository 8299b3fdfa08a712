/*
 * Swaps the light rig and the backdrop by replacing the children of two containers, and fades the
 * backdrop by blending the gradient of a copy. The containers and the camera's post-processing are
 * looked up once in OnCreated, so the setters must not be called before it. A fade belongs to the
 * backdrop that is in place when it starts.
 */
#include "game/puzzle/EnvManager.h"

#include "engine/assets/Resources.h"
#include "engine/core/Tween.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/PostProcess.h"
#include "game/base/TransformHelper.h"
#include "game/models/ThumbnailGenerator.h"

namespace kestrapine {
namespace {

constexpr std::array ColorProps{"_ColorA", "_ColorB", "_ColorC", "_ColorD"};
constexpr std::array LerpPoints{"_LerpPointAB", "_LerpPointBC", "_LerpPointCD"};

// The old children go even when the new model cannot be loaded, so the container may be left
// empty.
void ReplaceChild(Node& container, const std::string& path) {
  TransformHelper::RemoveAllChild(container);
  if (const auto model = Resources::Load<Model>(path)) container.AddCopyOf(model->Root());
}

void BlendGradient(MeshRenderer& renderer, const Material& to, float duration) {
  // The tween runs on after this call, so it holds both materials by value. `from` must also keep
  // the first colours while the renderer's own material changes.
  Tween::Run(&renderer, duration, [&renderer, from = *renderer.material, to](float t) {
    Material& material = renderer.OwnMaterial();
    for (const char* name : ColorProps)
      material.SetColor(name, Lerp(from.GetColor(name), to.GetColor(name), t));
    for (const char* name : LerpPoints)
      material.SetFloat(name, Lerp(from.GetFloat(name), to.GetFloat(name), t));
  });
}

}  // namespace

void EnvManager::OnCreated() {
  Singleton::OnCreated();
  lightContainer = GetNode().Find("Light");
  bgContainer = GetNode().Find("Background");
  postProcess = Camera::Main()->GetNode().Get<PostProcess>();
}

void EnvManager::SetLight(const std::string& path) {
  ReplaceChild(*lightContainer, path);
  // Comes after the replacement, so that it is given the new rig.
  PuzzleThumbnailGenerator::KeepLightOffPreviews(*lightContainer);
}

void EnvManager::SetBackground(const std::string& path) {
  ReplaceChild(*bgContainer, path);
}

void EnvManager::FadeBackground(float fadeDuration, float duration) {
  const auto* backdrop = bgContainer->GetInSubtree<MeshRenderer>();
  // Blend uses the renderer without a test, so a backdrop that has none is not faded at all.
  if (backdrop) Start(Blend(bgContainer->Children().back(), fadeDuration, duration));
}

// Blends a copy while the real backdrop is hidden. With a fade of 3 and a duration of 10 it
// reaches BackMaterial at 3, holds it until 7 and is back at 10. A duration under twice the fade
// would make the two blends overlap.
Routine EnvManager::Blend(Ref<Node> backdrop, float fadeDuration, float duration) {
  const Material own = *backdrop->GetInSubtree<MeshRenderer>()->material;
  // The copy hangs from the scene's root, out of reach of a SetBackground that empties the
  // container meanwhile.
  Node& copy = Scenes::Root().AddCopyOf(*backdrop);
  copy.name += " (Temp)";
  backdrop->SetActive(false);

  BlendGradient(*copy.GetInSubtree<MeshRenderer>(), BackMaterial, fadeDuration);
  co_await Seconds(duration - fadeDuration);
  BlendGradient(*copy.GetInSubtree<MeshRenderer>(), own, fadeDuration);
  co_await Seconds(fadeDuration);

  // The backdrop may have been replaced during the waits.
  if (backdrop) backdrop->SetActive(true);
  copy.Destroy();
}

void EnvManager::LoadRenderSettings(std::shared_ptr<PostProcessSettings> settings) {
  if (!postProcess) return;
  postProcess->settings = std::move(settings);
  postProcess->SetEnabled(true);
}

}  // namespace kestrapine
