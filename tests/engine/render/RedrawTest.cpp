/*
 * Counts the frames, camera views and shadow maps that a change causes, to prove that no more is
 * drawn than it touches. The Redraw fixture installs an overlay and takes one step, so that
 * counting starts from a scene already drawn. A test then makes a change and calls DrawnIn, which
 * steps the engine and returns how far the counters moved.
 */
#include <functional>

#include "engine/render/Overlay.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Water.h"
#include "tests/engine/render/RenderFixture.h"

namespace kestrapine {
namespace {

struct Drawn {
  std::int64_t frames = 0, views = 0, shadowMaps = 0;

  bool operator==(const Drawn&) const = default;
};

void PrintTo(const Drawn& drawn, std::ostream* out) {
  *out << drawn.frames << " frames, " << drawn.views << " views, " << drawn.shadowMaps << " shadow maps";
}

struct ChangingOverlay : Overlay {
  // Reports a change once: exchange clears the flag as it reads it, so setting it once asks for a
  // single frame.
  bool Gather() override { return std::exchange(hasChanged, false); }
  bool CoversScreen() const override { return covers; }
  void Draw(const Camera*, IVec2) override {}

  bool hasChanged = false;
  bool covers = false;
};

class Redraw : public RenderFixture {
 protected:
  Redraw() {
    Renderer::SetOverlay(&overlay);
    Step();
  }
  // The renderer was given a pointer to a member, so it has to let go before the member is
  // destroyed.
  ~Redraw() override { Renderer::SetOverlay(nullptr); }

  Drawn DrawnIn(int frames) {
    // Taken as a copy, since a reference to counters that go on running would make the differences
    // zero.
    const RenderStatistics before = Renderer::Statistics();
    Step(frames);
    const RenderStatistics& after = Renderer::Statistics();
    return {after.drawnFrames - before.drawnFrames, after.drawnViews - before.drawnViews,
            after.drawnShadowMaps - before.drawnShadowMaps};
  }

  ChangingOverlay overlay;
  Sun& sun = AddSun();
  MeshRenderer& ground = AddBox({0, -0.5f, 0}, {8, 1, 8});
  MeshRenderer& tower = AddBox({0, 1, 0}, {2, 2, 2});
};

TEST_F(Redraw, OnlyWhatAChangeTouchesIsDrawnAgain) {
  struct Case {
    const char* change;
    std::function<void()> make;
    Drawn expected;
  };
  // Puts the layer and the mask back before the next step, so the screen's scene is as it was.
  // What the preview itself draws comes before DrawnIn starts counting.
  const auto renderPreview = [&] {
    RenderTexture preview({32, 32});
    ground.GetNode().layer = 22;
    camera.cullingMask = Layers::Only(22);
    camera.Render(preview);
    camera.cullingMask = Layers::All;
    ground.GetNode().layer = Layers::Default;
  };
  // The numbers are frames, views and shadow maps. The rows run in order on one scene and undo
  // nothing, so the tower is hidden last, after the rows that need it as a caster. Three steps
  // with one frame expected also prove that the screen comes to rest after a change.
  const Case cases[] = {
      {"nothing", [] {}, {0, 0, 0}},
      {"a preview in between", renderPreview, {0, 0, 0}},
      {"the interface", [&] { overlay.hasChanged = true; }, {1, 0, 0}},
      {"the window's picture", Renderer::Invalidate, {1, 0, 0}},
      {"the background", [&] { camera.backgroundColor = Red; }, {1, 0, 0}},
      {"a pulse", [&] { tower.material->SetFloat("_weight", 0.5f); }, {1, 1, 0}},
      {"a material", [&] { tower.material = Material::Clay(); }, {1, 1, 0}},
      {"the camera",
       [&] {
         // Shadow maps are kept when the camera moves, as they depend on the sun and the casters.
         camera.GetNode().SetEulerAngles({80, 10, 0});
       },
       {1, 1, 0}},
      {"the sun's colour", [&] { sun.color = Red; }, {1, 1, 0}},
      {"the sun's direction",
       [&] {
         sun.GetNode().SetEulerAngles({60, 0, 0});
       },
       {1, 1, 1}},
      {"a caster's place",
       [&] {
         tower.GetNode().SetPosition({1, 1, 0});
       },
       {1, 1, 1}},
      {"the quality", [] { Renderer::SetQuality(0); }, {1, 1, 1}},
      {"the resolution",
       [] {
         Screen::SetResolution({80, 80});
       },
       {1, 1, 0}},
      {"a caster's presence", [&] { tower.GetNode().SetActive(false); }, {1, 1, 1}},
  };
  for (const Case& each : cases) {
    each.make();
    EXPECT_EQ(DrawnIn(3), each.expected) << each.change;
  }
}

TEST_F(Redraw, BackdropsTakeThePictureOnScreenThoughTheInterfaceHasChanged) {
  // As a popup's backdrop takes each camera in turn, in the frame in which the popup appears.
  overlay.hasChanged = true;
  RenderTexture backdrop({32, 32});
  const std::int64_t before = Renderer::Statistics().drawnViews;
  camera.Render(backdrop);
  camera.Render(backdrop);
  EXPECT_EQ(Renderer::Statistics().drawnViews, before);
  // The two renders must not use up the overlay's change, which still needs its frame.
  EXPECT_EQ(DrawnIn(1).frames, 1);
}

TEST_F(Redraw, NothingThatMovesUnderACoverOfTheInterfaceDrawsAFrame) {
  overlay.covers = true;
  overlay.hasChanged = true;
  // The cover itself has to appear, which takes one frame but no view.
  EXPECT_EQ(DrawnIn(3), (Drawn{1, 0, 0}));
  camera.GetNode().SetEulerAngles({80, 10, 0});
  tower.material->SetFloat("_weight", 0.5f);
  EXPECT_EQ(DrawnIn(3), Drawn{});
  overlay.covers = false;
  // One view catches up with both changes made under the cover.
  EXPECT_EQ(DrawnIn(3).views, 1);
}

TEST_F(Redraw, WaterMovesInStepsAndLeavesTheShadowsAlone) {
  ground.mesh = Water::CutIntoFacets(*ground.mesh, 0.2f);
  ground.GetNode().Add<Water>();
  Step();
  const Picture before = Renderer::ReadScreen();
  const Drawn drawn = DrawnIn(60);
  // Sixty steps make about a second. The tolerance of one allows for where the water's steps fall.
  EXPECT_NEAR(drawn.frames, Water::StepsPerSecond, 1);
  EXPECT_EQ(drawn.shadowMaps, 0);
  EXPECT_FALSE(before == Renderer::ReadScreen());
}

TEST_F(Redraw, ScreenComesToRestWhenEffectsHavePlayed) {
  tower.GetNode().Add<ParticleEmitter>(ParticleSettings{.burst = 20, .lifetime = 0.2f, .spread = 2});
  tower.GetNode().Add<ParticleEmitter>(
      ParticleSettings{.rate = 50, .duration = 0.1f, .lifetime = 0.2f, .spread = 9});
  // The second emitter stops after 0.1 s and its last particle lives 0.2 s, so everything is gone
  // by 0.3 s, or 18 steps. Twenty steps therefore hold the whole effect, and the five after them
  // must be still.
  EXPECT_GT(DrawnIn(20).frames, 14);
  EXPECT_EQ(DrawnIn(5), Drawn());
}

TEST_F(Redraw, TargetTextureIsKeptUpToDateAndOtherwiseLeftAlone) {
  camera.targetTexture = std::make_shared<RenderTexture>(IVec2(32, 32));
  Step();
  // An unchanged stamp shows that nothing was drawn into the texture.
  const std::uint64_t stamp = camera.targetTexture->Stamp();
  Step(2);
  EXPECT_EQ(camera.targetTexture->Stamp(), stamp);
  *tower.material = {.kind = MaterialKind::Unlit, .color = Green};
  Step();
  EXPECT_THAT(camera.targetTexture->Read().At(16, 16), LooksLike(Green));
}

}  // namespace
}  // namespace kestrapine
