/*
 * Changes scenes, either behind the waiting popup or by way of the loading scene.
 */
#include "game/ui/SceneSwitch.h"

#include "engine/core/Scenes.h"
#include "game/ui/PopupManager.h"

namespace kestrapine {
namespace {

/// Lets the waiting popup be seen before the switch stalls a frame.
constexpr float ActivationDelay = 0.2f;

// Kept outside any scene, so the name outlives the one that asked.
std::string sceneNameToLoad;
Ref<Node> sceneBeingLeft;

}  // namespace

Routine SceneSwitch::InPlace(std::string sceneName) {
  sceneBeingLeft = Scenes::Root();
  PopupManager::Instance()->ShowWaitingPopup();
  const std::shared_ptr<SceneLoad> load = Scenes::LoadAsync(sceneName);
  // Loading starts at once, but the new scene may not take over until the delay has passed.
  load->allowActivation = false;
  co_await Seconds(ActivationDelay);
  load->allowActivation = true;
}

bool SceneSwitch::IsUnderWay() {
  // The `Ref` empties itself when the old root is destroyed, so nothing has to reset it.
  return sceneBeingLeft || Scenes::Root().name == LoadingSceneName;
}

void SceneSwitch::ThroughLoadingScreen(std::string sceneName) {
  sceneNameToLoad = std::move(sceneName);
  sceneBeingLeft = Scenes::Root();
  Scenes::Load(LoadingSceneName);
}

const std::string& SceneSwitch::SceneNameToLoad() {
  return sceneNameToLoad;
}

}  // namespace kestrapine
