/*
 * Photographs a model on a stage that lasts for one call. Take starts the engine if it isn't
 * running, puts copies of the model, a light and, if asked, a backdrop beside a camera, renders
 * that camera into a square target and takes the stage down before reading the pixels. The engine
 * stays up between calls, and the destructor removes it along with its temporary folder.
 */
#include "bake/dioramas/Studio.h"

#include <fmt/core.h>
#include <unistd.h>

#include "bake/dioramas/Surroundings.h"
#include "engine/core/Random.h"
#include "engine/core/Scenes.h"
#include "engine/host/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

namespace kestrapine::bake {
namespace {

Camera& AddCamera(Node& stage, const Studio::Shot& shot) {
  Node& node = stage.AddChild("Camera");
  node.SetPosition(shot.view.position);
  node.SetEulerAngles(shot.view.euler);
  node.Add<PostProcess>().settings = std::make_shared<PostProcessSettings>(shot.postProcess);
  Camera& camera = node.Add<Camera>();
  camera.SetEnabled(false);
  camera.orthographicSize = shot.view.size;
  // The far plane grows with the view: a camera 25 from the world's origin with a size of 5 sees
  // as far as 2 * 25 + 4 * 5 = 70.
  camera.farClip = 2 * glm::length(shot.view.position) + 4 * shot.view.size;
  camera.backgroundColor = Color::Clear();
  return camera;
}

}  // namespace

Studio::Studio() = default;

Studio::~Studio() {
  if (!engine) return;
  // The engine has to go before the folder it was given. The error code keeps a failed removal
  // from throwing out of a destructor, which would end the program.
  engine.reset();
  std::error_code ignored;
  std::filesystem::remove_all(dataFolder, ignored);
}

void Studio::Open() {
  if (engine) return;
  // The process id keeps bakers that run at the same time out of each other's folders.
  dataFolder = std::filesystem::temp_directory_path() / fmt::format("kestrapine-studio-{}", getpid());
  engine = std::make_unique<Engine>(
      EngineOptions{.application = {.dataFolder = dataFolder}, .size = {64, 64}, .offscreen = true});
  engine->SetDrawing(false);
  Renderer::SetQuality(Renderer::QualityPresets.size() - 1);
}

Picture Studio::Take(const Node& model, const Shot& shot) {
  Open();
  // With the clocks standing still too, particles and water look the same in every bake.
  Random::Seed(0);
  Node& stage = Scenes::Root().AddChild("Stage");
  stage.AddCopyOf(model).SetEulerAngles({0, shot.turn, 0});
  // The light is decoded from the same bytes that AddSurroundings bakes, so a change to LightModel
  // shows in pictures too.
  stage.AddCopyOf(Model::Decode(LightModel("Light", shot.lighting), "Light")->Root());
  if (shot.backdrop)
    stage.AddCopyOf(Model::Decode(BackdropModel("Backdrop", *shot.backdrop), "Backdrop")->Root());

  RenderTexture target(IVec2(shot.side));
  AddCamera(stage, shot).Render(target);
  stage.Destroy();
  engine->Step(0);
  return target.Read();
}

}  // namespace kestrapine::bake
