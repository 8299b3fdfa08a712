/*
 * Swaps the scene's light model, its backdrop model and the ambient cube map by name, with
 * defaults for unknown names. Setting a light replaces the old model and also chooses the cube
 * map, which callers then apply to items. Items already placed keep their old ambient light until
 * it is applied to them again. The requested names are remembered, so that the scenery can be
 * read, changed for a while and then put back.
 */
#include "game/diorama/LightEnvManager.h"

#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/PostProcess.h"
#include "game/base/TransformHelper.h"
#include "game/data/DioramaData.h"
#include "game/data/GameDataManager.h"
#include "game/models/ModelViewer.h"
#include "game/models/ThumbnailGenerator.h"
#include "game/ui/SceneScaffold.h"

namespace kestrapine {
namespace {

const std::string LightPrefix = "Light_";

std::string KnownOr(const char* fallback, const std::map<std::string, std::string>& templates,
                    const std::string& name) {
  return templates.contains(name) ? name : fallback;
}

// Null when the model does not load, which leaves the parent without a new child.
Node* Instantiate(const std::string& path, Node& parent) {
  const auto model = Resources::Load<Model>(path);
  return model ? &parent.AddCopyOf(model->Root()) : nullptr;
}

// Reaches the renderers that are under the node now; any added later need another call.
void SetAmbient(Node& target, const CubeMap& ambient) {
  for (MeshRenderer* renderer : target.GetAllInSubtree<MeshRenderer>())
    renderer->OwnMaterial().SetCubeMap("_IBL_cube", ambient);
}

PostProcess* MainEffect() {
  return Camera::Main()->GetNode().Get<PostProcess>();
}

}  // namespace

LightEnvManager& LightEnvManager::Build(Node& sceneRoot) {
  const auto build = [](Node& node) {
    // `OnCreated` finds this child by its name, so it has to be there first.
    node.AddChild("Light");
    auto& manager = node.Add<LightEnvManager>();
    manager.defaultCubemap =
        Resources::Load<CubeMap>(fmt::format("CubeMaps/{}", DioramaItemData::DefaultLight));
    manager.IBL_UI = manager.defaultCubemap;
  };
  return *sceneRoot.AddChild("LightEnvManager", build).Get<LightEnvManager>();
}

void LightEnvManager::SetLight(const std::string& name) {
  const auto& lights = GameDataManager::Instance()->LightMap;
  // The map's keys carry the prefix: "abc" becomes "Light_abc", while "Light_abc" stays as it is.
  const std::string asked = name.find(LightPrefix) == name.npos ? LightPrefix + name : name;
  const std::string light = name == BasicLight ? DioramaItemData::DefaultLight
                                               : KnownOr(DioramaItemData::DefaultLight, lights, asked);
  Log::Info("SetLight: {}", light);
  // Also forgets the shown name, so the new one has to be stored after this.
  RemoveLight();
  Instantiate(lights.at(light), *lightContainer);
  ThumbnailGenerator::KeepLightOffPreviews(*lightContainer);
  // Cuts the prefix off again, so "Light_abc" looks up the diorama "abc".
  UpdateCubemap(light.substr(LightPrefix.size()));
  // Keeps the name as it was asked for, not the one it resolved to.
  shown.light = name;
}

void LightEnvManager::SetBackground(const std::string& name) {
  const auto& backdrops = GameDataManager::Instance()->BackgroundMap;
  const std::string backdrop = KnownOr(DioramaItemData::DefaultBackground, backdrops, name);
  Log::Info("LoadBackground: {}", backdrop);
  RemoveBackground();
  background = Instantiate(backdrops.at(backdrop), *backgroundCamera);
  shown.background = name;
}

// The chosen cube map stays, so items can still be given ambient light afterwards.
void LightEnvManager::Clear() {
  RemoveLight();
  RemoveBackground();
  if (PostProcess* effect = MainEffect()) effect->settings = nullptr;
}

// A missing name means that there was none, so the present one is removed and not replaced by the
// default.
void LightEnvManager::Show(const Scenery& scenery) {
  scenery.light ? SetLight(*scenery.light) : RemoveLight();
  scenery.background ? SetBackground(*scenery.background) : RemoveBackground();
}

// Needs an earlier `SetLight`, which chooses the cube map. Until then the target is left
// unchanged.
void LightEnvManager::SetIBLCubemap(Node& target) {
  if (!cubemap) return Log::Warning("cubemap is null");
  SetAmbient(target, *cubemap);
}

void LightEnvManager::SetIBL_MatOnUI(Node& object) {
  if (IBL_UI) SetAmbient(object, *IBL_UI);
}

void LightEnvManager::TogglePostProcess(bool isOn) {
  if (PostProcess* effect = MainEffect()) effect->SetEnabled(isOn);
}

void LightEnvManager::OnCreated() {
  Singleton::OnCreated();
  backgroundCamera = Scenes::FindTagged(SceneScaffold::BackgroundCameraName);
  lightContainer = GetNode().Find("Light");
  // Previews are lit through this hook with their own cube map, whatever light the scene has.
  ModelViewer::lightModel = {this, &LightEnvManager::SetIBL_MatOnUI};
}

// Falls back to the default cube map when the diorama is unknown, names no cube map, or names one
// that does not load.
void LightEnvManager::UpdateCubemap(const std::string& dioramaID) {
  const std::string path = DioramaData::Contains(dioramaID) ? DioramaData::Get(dioramaID).iblCubemap : "";
  cubemap = path.empty() ? nullptr : Resources::Load<CubeMap>(path);
  if (!cubemap) cubemap = defaultCubemap;
}

void LightEnvManager::RemoveLight() {
  TransformHelper::RemoveAllChild(*lightContainer);
  shown.light.reset();
}

void LightEnvManager::RemoveBackground() {
  background = nullptr;
  // Empties the whole camera node, so anything else put under it goes as well.
  TransformHelper::RemoveAllChild(*backgroundCamera);
  shown.background.reset();
}

}  // namespace kestrapine
