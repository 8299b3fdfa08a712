/*
 * Checks the small pictures that model viewers show, both queued over several frames and loaded at
 * once. Viewers are built under the stage's safe area, and a picture counts as ready when the
 * viewer's icon has a texture. The second test reads pixels back to judge framing and brightness.
 */
#include "engine/render/RenderTexture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Place.h"
#include "game/data/DioramaItemData.h"
#include "game/models/ModelViewer.h"
#include "game/player/TutorialProgress.h"
#include "tests/game/diorama/StageFixture.h"

namespace kestrapine {
namespace {

constexpr int Side = 64;

class ModelViewerTest : public StageFixture {
 protected:
  ModelViewer& AddViewer() {
    Ref<ModelViewer> viewer;
    screen->AddChild("cell",
                     [&](Node& cell) { viewer = ModelViewer::Build(cell, Place::Sized(Side, Side)); });
    return *viewer;
  }
};

TEST_F(ModelViewerTest, PicturesComeOneAFrameInTheOrderAskedAndAHiddenViewerGivesWay) {
  std::vector<ModelViewer*> viewers;
  for (int i = 0; i < 4; ++i) viewers.push_back(&AddViewer());
  for (const int i : {2, 0, 3, 1}) viewers[i]->LoadAsync(*DioramaItemData::Get(TutorialConstants::BasicBox));
  viewers[3]->GetNode().SetActive(false);

  // One letter per viewer, in the order they were built, while the requests came as 2, 0, 3, 1.
  // Viewer 3 is hidden, so the third frame goes to viewer 1 instead of being spent on it, and the
  // fourth changes nothing.
  for (const char* expected : {"..x.", "x.x.", "xxx.", "xxx."}) {
    Step();
    std::string shown;
    for (const ModelViewer* viewer : viewers) shown += viewer->rawIcon->texture ? 'x' : '.';
    EXPECT_EQ(shown, expected);
  }
}

TEST_F(ModelViewerTest, EveryItemHasAPictureAndModelsAreWholeAndLitEvenAtNight) {
  LightEnvManager::Instance()->SetLight("0058_NightNoodles");
  ModelViewer& viewer = AddViewer();
  for (const DioramaItemData* item : DioramaItemData::All()) {
    SCOPED_TRACE(item->GetKey());
    viewer.Load(*item);
    ASSERT_TRUE(viewer.rawIcon->texture);
    // Other items are checked only for having a texture; the cast below would throw for one that
    // is not a render texture.
    if (!item->IsColoringItem()) continue;

    const Picture picture = dynamic_cast<RenderTexture&>(*viewer.rawIcon->texture).Read();
    int solid = 0;
    int solidOnEdge = 0;
    float brightest = 0;
    for (int pixel = 0; pixel < Side * Side; ++pixel) {
      const int x = pixel % Side, y = pixel / Side;
      const Color color = picture.At(x, y);
      // Partly transparent pixels are left out, so soft outlines count neither as model nor as
      // touching the edge.
      if (color.a < 1) continue;
      ++solid;
      // An upright side may lie along the left or the right edge, but only a corner can reach the others.
      solidOnEdge += y == 0 || y == Side - 1;
      brightest = std::max({brightest, color.r, color.g, color.b});
    }
    EXPECT_GT(solid, 10);
    // Top and bottom rows are counted together and must hold fewer than 8 solid pixels, which a
    // corner can meet but a model cut off there would exceed.
    EXPECT_LT(solidOnEdge, Side / 8);
    EXPECT_GT(brightest, 0.4f);
  }
}

}  // namespace
}  // namespace kestrapine
