/*
 * Builds one scene of a ground and 64 balls, then times engine frames against a bare loop drawing
 * the same model from the same camera. The benchmarks differ in the small change they make before
 * an engine frame: turning the model, invalidating the picture, or nothing. Both sides share one
 * angle, which the engine's frame advances and the bare loop then reads. The quality level arrives
 * as the benchmark's argument and must be set before the bare loop is made, since that loop takes
 * its preset from it.
 */
#include "bench/BareLoop.h"
#include "bench/Ratio.h"
#include "engine/core/Scenes.h"
#include "engine/host/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Scatter.h"
#include "engine/render/Sun.h"
#include "tests/support/TempFolder.h"

namespace kestrapine {
namespace {

constexpr int PiecesAcross = 8;
constexpr float GroundWidth = 12;
constexpr int Rounds = 150;

/// A faceted ball of 390 triangles, so that 64 of them and the ground come to 25,000.
std::shared_ptr<Mesh> Ball(Color color) {
  constexpr int Rings = 13, Sectors = 15;
  MeshData data;
  for (int ring = 0; ring <= Rings; ++ring) {
    for (int sector = 0; sector <= Sectors; ++sector) {
      // The rings run from 10 to 170 degrees, so the ball stays open around both poles. The last
      // sector repeats the first one's place at 360 degrees, which closes the seam.
      data.positions.push_back(FromEuler({10 + 160.0f * ring / Rings, 360.0f * sector / Sectors, 0}) *
                               AxisUp);
      if (ring == 0 || sector == 0) continue;
      // A ring holds Sectors + 1 = 16 vertices, so going back 16 finds the same sector one ring
      // earlier. At ring 1, sector 1, `here` is 17 and `above` is 1, giving the triangles 0, 16,
      // 17 and 0, 17, 1.
      const std::uint32_t here = data.positions.size() - 1, above = here - Sectors - 1;
      data.indices.insert(data.indices.end(), {above - 1, here - 1, here, above - 1, here, above});
    }
  }
  data.colors.assign(data.positions.size(), color);
  return std::make_shared<Mesh>(std::move(data));
}

void BuildModel(Node& model) {
  const auto material = std::make_shared<Material>();
  Node& ground = model.AddChild("Ground");
  ground.SetLocalScale({GroundWidth, 1, GroundWidth});
  ground.Add<MeshRenderer>(Mesh::Cube(), material);

  Scatter scatter(1);
  for (int i = 0; i < PiecesAcross * PiecesAcross; ++i) {
    // Centres the grid on the origin: column 0 lies at (0.5 / 8 - 0.5) * 12 = -5.25 and column 7
    // at 5.25.
    const Vec2 place =
        ((Vec2(i % PiecesAcross, i / PiecesAcross) + 0.5f) / float{PiecesAcross} - 0.5f) * GroundWidth;
    const float height = scatter.Between(0.5f, 2);
    Node& piece = model.AddChild("Piece");
    piece.SetLocalPosition({place.x, height, place.y});
    piece.SetLocalScale({0.6f, height, 0.6f});
    // The colour is part of the vertices, so each piece needs a mesh of its own while the material
    // is shared. Braces evaluate the three draws from left to right, which keeps the colours
    // repeatable.
    piece.Add<MeshRenderer>(Ball({scatter.Next(), scatter.Next(), scatter.Next()}), material);
  }
}

/// A model as large as a diorama may be, filling the screen's width before a backdrop.
struct Stage {
  Stage() {
    Node& backdrop = Scenes::Root().AddChild("Backdrop");
    backdrop.Add<MeshRenderer>(Mesh::Quad(),
                               std::make_shared<Material>(Material{.kind = MaterialKind::Backdrop}));
    sun.GetNode().SetEulerAngles({50, 165, 0});
    camera.orthographicSize = 15.5f;
    camera.GetNode().SetEulerAngles({30, 225, 0});
    // Backs away from the origin along the view, so the angles must be set first.
    camera.GetNode().SetPosition(camera.GetNode().Forward() * -50.0f);
  }

  // Members are made in this order and destroyed in reverse: the engine needs the folder's path,
  // and is gone before the folder is.
  TempFolder folder;
  Engine engine{{.application = {.dataFolder = folder.Path()}, .offscreen = true}};
  Node& model = Scenes::Root().AddChild("Model", BuildModel);
  Sun& sun = Scenes::Root().AddChild("Sun").Add<Sun>();
  Camera& camera = Scenes::Root().AddChild("Camera").Add<Camera>();
};

/// Whole frames of the engine, after `change`, against the bare loop with its model turning.
void MeasureFrames(benchmark::State& state, void (*change)(Stage&, float degrees)) {
  Stage stage;
  Renderer::SetQuality(state.range());
  const BareLoop bare(stage.model, stage.camera, stage.sun.GetNode().Forward(),
                      Renderer::QualityPresets[Renderer::Quality()]);
  float degrees = 0;
  const auto engineFrame = [&] {
    // 150 rounds of 2.4 degrees make one full turn, after the 12 degrees of the five warm-up
    // rounds.
    change(stage, degrees += 2.4f);
    stage.engine.Step();
    Renderer::Finish();
  };
  MeasureRatio(state, engineFrame, [&] { bare.DrawFrame(degrees); });
  state.counters["triangles"] = bare.TriangleCount();
}

void TurningModel(benchmark::State& state) {
  MeasureFrames(state, [](Stage& stage, float degrees) { stage.model.SetEulerAngles({0, degrees, 0}); });
}

void OnlyTheInterfaceChanges(benchmark::State& state) {
  MeasureFrames(state, [](Stage&, float) { Renderer::Invalidate(); });
}

void StillScreen(benchmark::State& state) {
  MeasureFrames(state, [](Stage&, float) {});
}

void Usual(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgName("quality")
      ->Arg(Renderer::DefaultQuality)
      ->Iterations(Rounds)
      ->Unit(benchmark::kMillisecond);
}

// Adds two runs to the one that `Usual` sets up, at qualities 0 and 2.
BENCHMARK(TurningModel)->Apply(Usual)->Arg(0)->Arg(2);
BENCHMARK(OnlyTheInterfaceChanges)->Apply(Usual);
BENCHMARK(StillScreen)->Apply(Usual);

}  // namespace
}  // namespace kestrapine
