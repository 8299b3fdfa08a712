/*
 * Loads deliberately odd layouts into the diorama and checks what reaches the scene, what survives
 * in the records, and where the camera ends up. Each Load replaces the one before, so a test can
 * load again and look only at the newest layout. The camera and lights come from the stage
 * fixture, and the diorama itself is created anew as a member of each test. Items, light,
 * background and view are judged separately, so a bad value in one does not stop the others from
 * loading.
 */
#include "engine/render/Sun.h"
#include "game/data/DioramaItemData.h"
#include "game/data/GameData.h"
#include "game/diorama/MyDiorama.h"
#include "game/diorama/MyDioramaItem.h"
#include "game/player/TutorialProgress.h"
#include "tests/game/diorama/StageFixture.h"

namespace kestrapine {
namespace {

constexpr float NotANumber = std::numeric_limits<float>::quiet_NaN();
constexpr float Huge = std::numeric_limits<float>::max();
constexpr const char* Box = TutorialConstants::BasicBox;

class MyDioramaTest : public StageFixture {
 protected:
  MyDiorama& diorama = MyDiorama::Create();
};

TEST_F(MyDioramaTest, BuildsWhatItCanOfAStrangeLayoutAndKeepsTheRest) {
  MyDioramaData layout{.light = "nowhere", .background = "Back_nowhere"};
  // A quaternion of all zeros has no direction to normalise, so this item is expected to stand
  // unrotated.
  layout.items = {{.key = Box, .rotation = {0, 0, 0, 0}},
                  {.key = Box, .position = {NotANumber, 0, 0}},
                  {.key = Box, .scale = {1, INFINITY, 1}},
                  {.key = Box, .position = Vec3(Huge), .rotation = {Huge, 0, Huge, 0}, .scale = Vec3(Huge)},
                  {.key = "nowhere/Statue"},
                  {.key = DioramaItemData::DefaultLight}};
  // Six odd records plus 144 plain boxes make 150, more than may be built.
  layout.items.resize(150, {.key = Box});
  diorama.Load(layout);
  engine.SetDrawing(true);
  Step();

  EXPECT_EQ(std::ssize(diorama.items), GameData::Instance().maxMyDioramaItems);
  // Records that were not built must still be written out, or saving would lose part of the
  // player's layout.
  EXPECT_EQ(diorama.ToRecords().size(), 150);
  EXPECT_EQ(diorama.items[0]->GetNode().Rotation(), NoRotation);
  // The NaN position and the infinite scale get no item, so the second item built is the fourth
  // record. Its two equal components give a quarter turn about y, although squaring them as floats
  // overflows.
  EXPECT_NEAR(diorama.items[1]->GetNode().EulerAngles().y, 90, 0.01);
  EXPECT_TRUE(std::isfinite(camera->orthographicSize) && IsFinite(camera->GetNode().Position()));
  EXPECT_EQ(LightEnvManager::Instance()->background->name, DioramaItemData::DefaultBackground);
  EXPECT_EQ(LightEnvManager::Instance()->GetNode().GetInSubtree<Sun>()->GetNode().name,
            DioramaItemData::DefaultLight);

  diorama.Load({});
  EXPECT_EQ(diorama.GetNode().GetInSubtree<MyDioramaItem>(), nullptr);
  EXPECT_TRUE(diorama.ToRecords().empty());
  EXPECT_EQ(LightEnvManager::Instance()->GetNode().GetAllInSubtree<Sun>().size(), 1);
}

TEST_F(MyDioramaTest, TakesOnlyAUsableSavedView) {
  const Vec3 resetPosition = camera->GetNode().Position();
  const MyDioramaData unusable[]{{.cameraSize = 0},
                                 {.cameraSize = -3},
                                 {.cameraSize = 1e300},
                                 {.cameraSize = 1e-30},
                                 {.cameraSize = NotANumber},
                                 {.cameraSize = 4, .cameraPosition = Vec3(NotANumber)},
                                 {.cameraSize = 4, .cameraRotation = {0, 0, 0, 0}}};
  // Loading a good view first makes each refusal visible: the camera must go back to its reset
  // view, not stay at size 4 and (1, 2, 3). One bad part refuses the whole view, as in the rows
  // where size 4 is fine but the position or rotation is not.
  for (const MyDioramaData& layout : unusable) {
    diorama.Load({.cameraSize = 4, .cameraPosition = {1, 2, 3}});
    EXPECT_EQ(camera->orthographicSize, 4);
    EXPECT_EQ(camera->GetNode().Position(), Vec3(1, 2, 3));

    diorama.Load(layout);
    EXPECT_EQ(camera->orthographicSize, 9.5f) << layout.cameraSize;
    EXPECT_EQ(camera->GetNode().Position(), resetPosition);
  }
}

}  // namespace
}  // namespace kestrapine
