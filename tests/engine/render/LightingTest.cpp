/*
 * Lights a ground slab and a tower standing on it, then judges the colours read back from the
 * screen. The fixture builds the sun, the ground with its top at y = 0 and the tower with its top
 * at y = 2 anew for each test. SeenAt reads the screen afresh, so a colour kept in a variable
 * shows the scene before later changes.
 */
#include "engine/render/CubeMap.h"
#include "tests/engine/render/RenderFixture.h"

namespace kestrapine {
namespace {

class Lighting : public RenderFixture {
 protected:
  // The light falls at 45 degrees towards +x, so the tower, 2 high and ending at x = 1, shades the
  // ground from x = 1 to 3. InShadow is the middle of that strip; InSun lies on the lit side.
  static constexpr Vec3 InSun{-3, 0, 0};
  static constexpr Vec3 InShadow{2, 0, 0};

  Sun& sun = AddSun();
  MeshRenderer& ground = AddBox({0, -0.5f, 0}, {8, 1, 8});
  MeshRenderer& tower = AddBox({0, 1, 0}, {2, 2, 2});
};

TEST_F(Lighting, SunIsWarmAndItsShadowCoolAtEveryQuality) {
  for (const int quality : {0, 1, 2}) {
    Renderer::SetQuality(quality);
    const Color lit = SeenAt(InSun);
    const Color shaded = SeenAt(InShadow);
    EXPECT_GT(lit.r, shaded.r + 0.2f);
    EXPECT_GT(lit.r, lit.b);
    EXPECT_GT(shaded.b, shaded.r);
    EXPECT_THAT(SeenAt({0, 2, 0}), LooksLike(lit));
    // The ground ends at x = 4 and the view at 5, so this point shows the background.
    EXPECT_THAT(SeenAt({4.5f, 0, 0}), LooksLike(Blue));
  }
}

TEST_F(Lighting, SurfaceNeverShadowsItselfHoweverLowTheSun) {
  tower.SetEnabled(false);
  for (const float height : {80.0f, 45.0f, 20.0f, 8.0f}) {
    sun.GetNode().SetEulerAngles({height, 60, 0});
    sun.shadowStrength = 1;
    // The two pictures differ in shadowStrength alone, so one self-shadowed pixel is enough to
    // make them unequal.
    const Picture withShadows = Renderer::ReadScreen();
    sun.shadowStrength = 0;
    EXPECT_TRUE(withShadows == Renderer::ReadScreen()) << height;
  }
}

TEST_F(Lighting, ShadowsDoNotDependOnTheClipRangeOrOnSeeingTheCaster) {
  const Color shaded = SeenAt(InShadow);
  camera.farClip = 100'000;
  camera.orthographicSize = 0.5f;
  // The narrowed view leaves out the tower, which must still cast its shadow.
  camera.GetNode().SetPosition(InShadow + AxisUp * 20.0f);
  EXPECT_THAT(SeenAt(InShadow), LooksLike(shaded));
}

TEST_F(Lighting, SunLightsOnlyItsLayersAndCubeMapReplacesItsAmbient) {
  sun.cullingMask = Layers::Only(22);
  // Face 2 is +y, the way the ground's top faces.
  EXPECT_THAT(SeenAt(InSun), LooksLike(Sunlight().ambient.faces[2]));

  Picture strip({6, 1}, Red);
  strip.Set(2, 0, Green);
  ground.material->SetCubeMap("_IBL_cube", *CubeMap::Decode(strip.ToPng(), ""));
  EXPECT_THAT(SeenAt(InSun), LooksLike(Green));
}

TEST_F(Lighting, GlassIsSeenThroughAndCastsNoShadow) {
  *tower.material = {.kind = MaterialKind::Transparent, .color = Red.WithAlpha(0.5f)};
  const Color lit = SeenAt(InSun);
  EXPECT_THAT(SeenAt(InShadow), LooksLike(lit));
  // Red adds no green, so at half alpha half of the ground's green remains.
  EXPECT_NEAR(SeenAt({0, 2, 0}).g, lit.g / 2, 0.1f);
  tower.material->SetFloat("_opacity", 0);
  EXPECT_THAT(SeenAt({0, 2, 0}), LooksLike(lit));
}

TEST_F(Lighting, GlowAndHighlightShineAtNight) {
  sun.intensity = 0;
  sun.ambient = CubeMap::Between(Color::Black(), Color::Black(), Color::Black());
  *tower.material = {.kind = MaterialKind::Glow, .color = Red};
  EXPECT_GT(SeenAt({0, 2, 0}).r, 0.9f);
  EXPECT_THAT(SeenAt(InSun), LooksLike(Color::Black()));

  ground.material->SetColor("_HighlightColor", Green);
  ground.material->SetFloat("_weight", 1);
  EXPECT_GT(SeenAt(InSun).g, 0.9f);
}

TEST_F(Lighting, ClayHidesTheMeshColours) {
  MeshData painted = Mesh::Cube()->Data();
  painted.colors.assign(painted.positions.size(), Green);
  tower.mesh = std::make_shared<Mesh>(painted);
  EXPECT_EQ(SeenAt({0, 2, 0}).r, 0);
  tower.material = Material::Clay();
  EXPECT_GT(SeenAt({0, 2, 0}).r, 0.75f);
}

TEST_F(Lighting, MirroredMeshStillShowsItsOutside) {
  const Color top = SeenAt({0, 2, 0});
  ground.SetEnabled(false);
  // One negative scale reverses the winding of the triangles.
  tower.GetNode().SetLocalScale({-2, 2, 2});
  EXPECT_THAT(SeenAt({0, 2, 0}), LooksLike(top));
}

}  // namespace
}  // namespace kestrapine
