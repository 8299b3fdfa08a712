/*
 * Renders small scenes and checks the pixels: how cameras map points to the screen, how they are
 * layered, and what post-processing, lines and particles add. The fixture supplies the main camera
 * and boxes to look at, and a test reads colours either from a whole picture or at the place where
 * a point of the world is seen. Cameras with a lower order draw first, so a backdrop needs its own
 * camera and a main one that keeps the colours already drawn. Thresholds leave room for rounding
 * where an exact colour is not the point.
 */
#include "engine/render/Gl.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/PostProcess.h"
#include "engine/render/RenderTexture.h"
#include "tests/engine/render/RenderFixture.h"

namespace kestrapine {
namespace {

class Cameras : public RenderFixture {
 protected:
  /// Red at the top and green at the bottom, drawn by a camera of its own before the main one.
  MeshRenderer& AddBackdrop() {
    Camera& behind = Scenes::Root().AddChild("BackgroundCamera").Add<Camera>();
    behind.order = -1;
    behind.cullingMask = Layers::Only(Layers::Background);
    // The masks complement each other, so an object is drawn by one of the two cameras and not by
    // both.
    camera.cullingMask = ~behind.cullingMask;
    // Clearing the colours as well would wipe out the backdrop that the other camera has just
    // drawn.
    camera.clearMode = ClearMode::DepthOnly;
    MeshRenderer& backdrop =
        AddBox(Vec3(500), Vec3(1), {.kind = MaterialKind::Backdrop, .gradient = {{Red, Red, Green, Green}}});
    backdrop.GetNode().layer = Layers::Background;
    return backdrop;
  }

  // The component shares ownership of the settings, so the returned reference stays good while the
  // component keeps them. Changes made through it apply to the next picture.
  PostProcessSettings& AddPostProcess() {
    return *(camera.GetNode().Add<PostProcess>().settings = std::make_shared<PostProcessSettings>());
  }
};

TEST_F(Cameras, PointsRaysAndPixelsAgree) {
  camera.GetNode().SetEulerAngles({30, 225, 0});
  // Backs away from the origin along its own line of sight, so the origin stays in the middle of
  // the view.
  camera.GetNode().SetPosition(camera.GetNode().Forward() * -20.0f);
  const Vec3 point{-2, 1, 1};
  AddBox(point, Vec3(0.4f), {.kind = MaterialKind::Unlit, .color = Red});

  const Vec3 onScreen = camera.WorldToScreen(point);
  // The point must lie off the centre, or a swapped or mirrored axis would go unnoticed.
  EXPECT_GT(onScreen.x, 100);
  EXPECT_GT(onScreen.y, 90);
  // Screen positions count y from the bottom, while the rows of a picture count from the top.
  EXPECT_THAT(Renderer::ReadScreen().At(onScreen.x, Screen::Height() - onScreen.y), LooksLike(Red));
  EXPECT_LT(glm::distance(camera.ScreenToWorld(onScreen), point), 1e-4f);
  // Depth is measured from the camera but the ray starts at the near plane, so the near distance
  // is taken off.
  EXPECT_LT(glm::distance(camera.ScreenRay(onScreen).At(onScreen.z - camera.nearClip), point), 1e-4f);
}

TEST_F(Cameras, MainIsFoundByAHookThatRunsBeforeItsOwn) {
  struct Seeker : Component {
    // This component sits on the root and is created before the camera below it, so the camera
    // must be found by then without any help from its own hook.
    void OnCreated() override { found = Camera::Main(); }
    Camera* found = nullptr;
  };
  EXPECT_EQ(Camera::Main(), nullptr);
  Node& scene = Scenes::Root().AddChild("Scene", [](Node& root) {
    root.Add<Seeker>();
    root.AddChild("Main").Add<Camera>().GetNode().tag = Camera::MainTag;
  });
  EXPECT_EQ(scene.Get<Seeker>()->found, scene.GetInSubtree<Camera>());
  scene.SetActive(false);
  // An inactive camera no longer counts as the main one, although it still exists and keeps its
  // tag.
  EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(Cameras, BackdropFillsTheViewBehindTheModelAndTilts) {
  MeshRenderer& backdrop = AddBackdrop();
  AddBox(Vec3(0), Vec3(1), {.kind = MaterialKind::Unlit});
  EXPECT_THAT(SeenAt({-4, 0, 4}), LooksLike(Red));
  EXPECT_THAT(SeenAt({4, 0, -4}), LooksLike(Green));
  // Halfway down the view the gradient is an even mix of its two colours.
  EXPECT_THAT(SeenAt({4, 0, 0}), LooksLike(Lerp(Red, Green, 0.5f)));
  EXPECT_THAT(SeenAt(Vec3(0)), LooksLike(Color::White()));

  backdrop.GetNode().SetLocalEulerAngles({0, 0, 45});
  EXPECT_THAT(SeenAt({-4, 0, 4}), LooksLike(Red));
  // Turned by 45 degrees, the gradient runs from corner to corner. The upper right then lies on
  // its middle line, and the upper left remains at the red end.
  EXPECT_THAT(SeenAt({4, 0, 4}), LooksLike(Lerp(Red, Green, 0.5f)));
}

TEST_F(Cameras, PreviewFarFromTheOriginIsSmoothUnfringedAndTheSameAsNearIt) {
  AddSun();
  Node& box = AddBox(Vec3(0), Vec3(1), {.color = Red}).GetNode();
  box.SetEulerAngles({0, 20, 0});
  // No colour is drawn behind the box, so the corner of the preview stays fully transparent.
  camera.clearMode = ClearMode::DepthOnly;
  camera.orthographicSize = 1;
  // The lowest quality, to show that the preview has smooth edges even then.
  Renderer::SetQuality(0);
  const auto renderAt = [&](Vec3 place) {
    box.SetPosition(place);
    camera.GetNode().SetPosition(place + AxisUp * 4.0f);
    RenderTexture target({64, 64});
    camera.Render(target);
    return target.Read();
  };
  // At this distance neighbouring floats are about 0.001 apart, so calculating with plain world
  // positions could shift edges and shading.
  const Picture preview = renderAt({-9245, 9899, -9356});
  const float red = preview.At(32, 32).r;
  EXPECT_EQ(preview.At(0, 0).a, 0);
  // Partly covered pixels along the outline are what makes it smooth.
  EXPECT_GT(CountPixels(preview, [](Color pixel) { return pixel.a > 0 && pixel.a < 1; }), 40);
  // An edge pixel that mixed in the empty background would be darker than the middle of the box
  // and show as a fringe.
  EXPECT_EQ(CountPixels(preview, [&](Color pixel) { return pixel.a > 0 && pixel.r < red - 0.03f; }), 0);
  // The pictures must match exactly, not just look alike.
  EXPECT_TRUE(preview == renderAt(Vec3(0)));
}

TEST_F(Cameras, PostProcessGradesModelAndBackdropAlike) {
  AddBackdrop();
  AddBox({0, 0, 3}, Vec3(1), {.kind = MaterialKind::Unlit, .color = Red});
  PostProcessSettings& settings = AddPostProcess();
  settings = {.saturation = 0, .vignette = 0.5f};
  const Color model = SeenAt({0, 0, 3});
  // Without saturation red becomes a gray with three equal channels.
  EXPECT_THAT(model, LooksLike(Color{0.27f, 0.27f, 0.27f}));
  // The box ends at 0.5, so this place shows the backdrop, which must be graded in the same way as
  // the model.
  EXPECT_THAT(SeenAt({0.7f, 0, 3}), LooksLike(model));
  // Near the corner the vignette takes away some of the light.
  EXPECT_LT(SeenAt({4.9f, 0, 4.9f}).r, model.r - 0.08f);

  camera.GetNode().Get<PostProcess>()->SetEnabled(false);
  EXPECT_THAT(SeenAt({0, 0, 3}), LooksLike(Red));
}

TEST_F(Cameras, BloomSurroundsOnlyWhatIsBright) {
  AddBox({-2, 0, 0}, Vec3(1), {.kind = MaterialKind::Glow, .color = Red});
  AddBox({2, 0, 0}, Vec3(1), {.kind = MaterialKind::Glow, .color = Color::Hex(0x900000)});
  AddPostProcess().bloom = 1;
  // The boxes end at 2.5 and -2.5, so both places lie just outside. Light there can come from the
  // bloom alone, and the darker red gives off none.
  EXPECT_GT(SeenAt({-2.6f, 0, 0}).r, 0.1f);
  EXPECT_EQ(SeenAt({2.6f, 0, 0}).r, 0);
}

TEST_F(Cameras, DisplayShowsTheWholeScreenAtAnyResolution) {
  AddBackdrop();
  AddBox({4, 0, 4}, Vec3(1), {.kind = MaterialKind::Unlit, .color = Blue});
  const auto onDisplay = [](int x, int y) {
    Picture pixel({1, 1});
    // Reads the display itself rather than the picture that the renderer draws into. OpenGL counts
    // y from the bottom, so 144 is near the top.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.Bytes());
    return pixel.At(0, 0);
  };
  // The display keeps its size while the resolution changes, so the same places must show the same
  // colours at either one.
  for (const int side : {80, 160}) {
    Screen::SetResolution(IVec2(side));
    Step();
    EXPECT_THAT(onDisplay(16, 144), LooksLike(Red));
    EXPECT_THAT(onDisplay(144, 144), LooksLike(Blue));
    EXPECT_THAT(onDisplay(144, 16), LooksLike(Green));
    EXPECT_EQ(Renderer::ReadScreen().Width(), side);
    EXPECT_EQ(glGetError(), GL_NO_ERROR);
  }
}

TEST_F(Cameras, LinesAreDrawnInScreenPixels) {
  camera.lines = {{{10, 20}, {100, 20}, Red}};
  // The line is 20 pixels above the bottom, which is row Height - 1 - 20 counted from the top.
  EXPECT_THAT(Renderer::ReadScreen().At(50, Screen::Height() - 1 - 20), LooksLike(Red));
}

TEST_F(Cameras, EveryParticleShapeShowsAndHidesBehindMeshes) {
  auto& emitter = Scenes::Root().AddChild("Effect").Add<ParticleEmitter>(
      ParticleSettings{.colors = {Red}, .rate = 10, .area = {6, 0, 6}, .size = 1.5f});
  const auto redPixels = [] {
    return CountPixels(Renderer::ReadScreen(), [](Color pixel) { return pixel.r > 0.5f; });
  };
  using enum ParticleShape;
  for (const ParticleShape shape : {Disc, Puff, Sparkle, Glow, Confetti, Petal}) {
    emitter.shape = shape;
    // The emitter is reused, so a shape that draws nothing would leave too few red pixels.
    EXPECT_GT(redPixels(), 100) << static_cast<int>(shape);
  }
  // The particles spread far beyond a small box, so only those over it are drawn among its samples.
  MeshRenderer& box = AddBox({0, 2, 0}, {3, 1, 3}, {.color = Green});
  const Picture picture = Renderer::ReadScreen();
  EXPECT_GT(CountPixels(picture, [](Color pixel) { return pixel.r > 0.5f; }), 100);
  // The middle of the top face and two places near its corners: particles that lie below must not
  // shine through at any of them.
  for (const Vec3 onTop : {Vec3(0, 2.5f, 0), Vec3(1.2f, 2.5f, -1.2f), Vec3(-1.2f, 2.5f, 1.2f)}) {
    const Color seen = SeenAt(picture, onTop);
    EXPECT_TRUE(seen.g > 0.5f && seen.r < 0.05f) << "at " << onTop.x << ", " << onTop.z;
  }
  // Wider than the area of the particles on both sides, the box now hides them all.
  box.GetNode().SetLocalScale({10, 1, 10});
  EXPECT_EQ(redPixels(), 0);
}

TEST_F(Cameras, ParticlesBesideMeshesLookAsTheyDoWithoutSamples) {
  Scenes::Root().AddChild("Effect").Add<ParticleEmitter>(
      ParticleSettings{.colors = {Red.WithAlpha(0.6f)}, .rate = 40, .area = {7, 0, 7}, .size = 1.5f});
  // Turned, the box leaves corners of the part of the screen that its samples cover to the particles.
  AddBox({0, 2, 0}, {3, 1, 3}, {.color = Green}).GetNode().SetEulerAngles({0, 45, 0});
  // Quality 0 draws without samples and serves as the reference for the sampled picture.
  Renderer::SetQuality(0);
  const Picture single = Renderer::ReadScreen();
  Renderer::SetQuality(Renderer::DefaultQuality);
  const Picture sampled = Renderer::ReadScreen();

  // Tells whether either picture shows green within two pixels. Samples smooth the edges of the
  // box, so the pictures may differ there and those pixels are left out.
  const auto nearBox = [&](int x, int y) {
    for (int dy = -2; dy <= 2; ++dy) {
      for (int dx = -2; dx <= 2; ++dx) {
        // Held within the picture, so that pixels at the border look at their own neighbours only.
        const int nx = std::clamp(x + dx, 0, single.Width() - 1);
        const int ny = std::clamp(y + dy, 0, single.Height() - 1);
        if (single.At(nx, ny).g > 0.02f || sampled.At(nx, ny).g > 0.02f) return true;
      }
    }
    return false;
  };
  int reddened = 0;
  for (int y = 0; y < single.Height(); ++y) {
    for (int x = 0; x < single.Width(); ++x) {
      if (nearBox(x, y)) continue;
      // Counts the compared pixels that really show particles. Without this the test would also
      // pass on two pictures with nothing but background.
      reddened += single.At(x, y).r > 0.1f;
      ASSERT_THAT(sampled.At(x, y), LooksLike(single.At(x, y))) << "at " << x << ", " << y;
    }
  }
  EXPECT_GT(reddened, 500);
}

}  // namespace
}  // namespace kestrapine
