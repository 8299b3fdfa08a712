/*
 * Drives the camera gestures with simulated fingers and checks the camera's rotation or the hold
 * signal after each move. The exact angles and waits matter, because they sit on either side of
 * the handler's thresholds.
 */
#include "game/diorama/TouchCameraHandler.h"
#include "tests/game/diorama/StageFixture.h"

namespace kestrapine {
namespace {

class TouchCameraHandlerTest : public StageFixture {
 protected:
  TouchCameraHandler& gestures = *TouchCameraHandler::Instance();
  const Vec2 middle{270, 480};
};

TEST_F(TouchCameraHandlerTest, OnlyAQuickTwistRollsAndThenEveryTurnCounts) {
  gestures.zRotateEnabled = true;
  const auto turnTo = [&](float degrees) {
    MoveTo(middle + 100.0f * Vec2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))), 1);
    return DeltaAngle(0, camera->GetNode().EulerAngles().z);
  };
  Press(middle);
  Press(middle + Vec2(100, 0), 1);
  // Steps of two degrees are too slow to start a roll. The jump from 6 to 16 starts one and counts
  // for 10 degrees, not 16; after that even a single degree counts.
  for (const float degrees : {2, 4, 6}) EXPECT_NEAR(turnTo(degrees), 0, 0.01);
  EXPECT_NEAR(turnTo(16), -10, 0.01);
  EXPECT_NEAR(turnTo(17), -11, 0.01);
}

TEST_F(TouchCameraHandlerTest, AStillFingerHoldsUntilItMovesAndNothingAnswersWhileItIsOff) {
  int heldFrames = 0;
  gestures.onHold.Connect(&gestures, [&] { ++heldFrames; });
  Press(middle);
  Wait(0.4);
  MoveTo(middle + Vec2(30, 0));
  Wait(0.4);
  // The finger has been down for 0.8 seconds by now, but the move restarted the count, so only 0.4
  // of them are still.
  EXPECT_EQ(heldFrames, 0);
  Wait(0.2);
  EXPECT_GT(heldFrames, 0);
  Release();

  const Quat rotation = camera->GetNode().Rotation();
  gestures.LockUpdate(false);
  Drag(middle, middle + Vec2(100, 0));
  EXPECT_EQ(camera->GetNode().Rotation(), rotation);
}

}  // namespace
}  // namespace kestrapine
