/*
 * Photographs a wide plank, once as a hidden object in the scene and once as a node outside it,
 * and checks both the framing and that the scene is left as it was. Both tests share the plank and
 * the pixel checks, and need the preview camera that the fixture sets up.
 */
#include "engine/core/Scenes.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "game/models/ThumbnailGenerator.h"
#include "tests/support/EngineFixture.h"

namespace kestrapine {
namespace {

class ThumbnailGeneratorTest : public EngineFixture {
 protected:
  ThumbnailGeneratorTest() {
    Node& main = Scenes::Root().AddChild("Camera");
    main.tag = Camera::MainTag;
    main.Add<Camera>();
    ThumbnailGenerator::Initialize(ThumbnailGenerator::BuildCamera(Scenes::Root()));
  }

  static void BuildPlank(Node& node) {
    node.SetLocalPosition({0.123f, 0, 0});
    node.SetLocalScale({4, 1, 1});
    node.Add<MeshRenderer>(Mesh::Cube(), std::make_shared<Material>());
  }

  static void ExpectFittedByItsWidth(Node& plank) {
    const Picture picture =
        dynamic_cast<RenderTexture&>(*ThumbnailGenerator::GenerateThumbnail(plank, 64, 64)).Read();
    // A 4 by 1 plank that fills 64 pixels of width covers about 16 rows around the middle, so row
    // 20 is empty. Solid pixels near both sides also show that the plank's offset of 0.123 was
    // centred away.
    EXPECT_EQ(picture.At(1, 32).a, 1);
    EXPECT_EQ(picture.At(62, 32).a, 1);
    EXPECT_EQ(picture.At(32, 20).a, 0);
  }
};

TEST_F(ThumbnailGeneratorTest, DrawsAHiddenObjectAndPutsItBack) {
  Node& plank = Scenes::Root().AddChild("Plank", BuildPlank);
  plank.SetActive(false);
  ExpectFittedByItsWidth(plank);
  EXPECT_FALSE(plank.IsActive());
  EXPECT_EQ(plank.layer, Layers::Default);
  EXPECT_EQ(plank.Position(), Vec3(0.123f, 0, 0));
}

TEST_F(ThumbnailGeneratorTest, DrawsATemplateAndLeavesNoCopy) {
  Node plank("Plank");
  BuildPlank(plank);
  ExpectFittedByItsWidth(plank);
  Step();
  // The template was never in the scene, so any node found by this name would be a leftover copy.
  EXPECT_EQ(Scenes::Root().Find("Plank"), nullptr);
}

}  // namespace
}  // namespace kestrapine
