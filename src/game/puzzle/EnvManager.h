#pragma once

#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "game/base/Singleton.h"

namespace kestrapine {

class PostProcess;
struct PostProcessSettings;

/// The puzzle scene's light rig, backdrop and post-processing. It keeps the first two in its children
/// "Light" and "Background".
class EnvManager : public Singleton<EnvManager> {
 public:
  /// The sky and the look of the completion show.
  Material BackMaterial;
  std::shared_ptr<PostProcessSettings> finishPostProcess;

  /// Both take the resource path of a template.
  void SetLight(const std::string& path);
  void SetBackground(const std::string& path);
  /// Blends the backdrop into `BackMaterial` and back again, which takes `duration` in all.
  void FadeBackground(float fadeDuration, float duration);
  void LoadRenderSettings(std::shared_ptr<PostProcessSettings> settings);

 protected:
  void OnCreated() override;

 private:
  Routine Blend(Ref<Node> backdrop, float fadeDuration, float duration);

  Ref<Node> lightContainer;
  Ref<Node> bgContainer;
  Ref<PostProcess> postProcess;
};

}  // namespace kestrapine
