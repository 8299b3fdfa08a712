#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/base/Singleton.h"

namespace kestrapine {

struct CubeMap;

/// The main scene's one light rig, its one backdrop, and the ambient light of the items.
class LightEnvManager : public Singleton<LightEnvManager> {
 public:
  /// Stands for the default light.
  static constexpr const char* BasicLight = "b0000_basic";

  /// For the previews.
  std::shared_ptr<CubeMap> IBL_UI;
  /// For a light whose diorama has none.
  std::shared_ptr<CubeMap> defaultCubemap;
  Ref<Node> background;

  /// The names that the light and the backdrop were set by; none for one that was removed.
  struct Scenery {
    std::optional<std::string> light;
    std::optional<std::string> background;
  };

  static LightEnvManager& Build(Node& sceneRoot);

  /// By the light's name or its diorama's id. Both take the default for an empty or unknown name.
  void SetLight(const std::string& name);
  void SetBackground(const std::string& name);
  void Clear();
  Scenery Shown() const { return shown; }
  /// Sets the light and the backdrop again by their names, or removes them.
  void Show(const Scenery& scenery);

  /// Gives every material under the node the ambient light of the present rig.
  void SetIBLCubemap(Node& target);
  void SetIBL_MatOnUI(Node& object);
  void TogglePostProcess(bool isOn);

 protected:
  void OnCreated() override;

 private:
  void UpdateCubemap(const std::string& dioramaID);
  void RemoveLight();
  void RemoveBackground();

  std::shared_ptr<CubeMap> cubemap;
  Ref<Node> lightContainer;
  Ref<Node> backgroundCamera;
  Scenery shown;
};

}  // namespace kestrapine
