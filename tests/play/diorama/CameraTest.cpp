/*
 * Drives the camera of the diorama view with one finger, two fingers and the mouse, and compares
 * its angles, its size and the plate's place on the screen. The fixture opens the view and sends
 * raw pointer commands where the player helper has no gesture for them. Screen distances are
 * turned into angles at about 0.26 degrees a unit, so 135 units make 35 degrees and 54 make 14.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "tests/play/steps/EditorSteps.h"

namespace kestrapine {
namespace {

class DioramaCamera : public testing::Test {
 protected:
  DioramaCamera() { player.Tap("myDioramasButton"); }

  float Size() { return player.Do("diorama")["camera"]["size"]; }
  Vec3 Angles() { return ToVec3(player.Do("diorama")["camera"]["rotation"]); }
  // Where the plate appears on the screen; the depth is dropped.
  Vec2 PlatePoint() { return ToVec3(ShownItem(player, 0)["point"]); }

  // Without a button the command moves the pointer with nothing pressed, which is how a held
  // button is let go.
  void Mouse(Vec2 point, const char* button = "") {
    player.Do(fmt::format("mouse {} {} {}", point.x, point.y, button));
    player.Step();
  }

  // Finger 0 goes to the left of the centre and finger 1 to the right, so they end up twice the
  // spread apart.
  void MoveFingers(Vec2 center, float spread) {
    player.Do(fmt::format("move 0 {} {}", center.x - spread, center.y));
    player.MoveTo(center + Vec2(spread, 0), 1);
  }

  const Vec2 middle{270, 500};
  const Vec3 usualAngles{30, 225, 0};
  Player player = PlayerInMain();
};

TEST_F(DioramaCamera, OneFingerOrbitsFromWhereItCameDown) {
  player.Press(middle);
  player.MoveTo(middle + Vec2(135, -54));
  EXPECT_LT(glm::distance(Angles(), usualAngles + Vec3(14, 35, 0)), 0.1);
  player.MoveTo(middle + Vec2(0, 250));
  // 250 units down would turn the pitch from 30 to about -35, but it stops at 2.
  EXPECT_NEAR(Angles().x, 2, 0.1);
  // Back at the starting point the angles are the usual ones, although the limit was hit on the
  // way. The orbit is measured from where the finger came down and not added up move by move.
  player.MoveTo(middle);
  EXPECT_LT(glm::distance(Angles(), usualAngles), 0.1);
  player.Release();

  // A drag that begins on a button belongs to the button and leaves the camera alone.
  player.Drag(player.Look()["editButton"].Center(), middle + Vec2(100, 0));
  EXPECT_LT(glm::distance(Angles(), usualAngles), 0.1);
}

TEST_F(DioramaCamera, TwoFingersPanAndPinchAndTheLastGoesOnOrbiting) {
  const Vec2 plate = PlatePoint();
  const float size = Size();
  player.Press(middle - Vec2(50, 0));
  player.Press(middle + Vec2(50, 0), 1);
  const Vec2 aside = middle + Vec2(40, 60);
  MoveFingers(aside, 50);
  EXPECT_LT(glm::distance(PlatePoint(), plate + Vec2(40, 60)), 0.5);
  // The fingers kept their distance of 100, so the view only pans.
  EXPECT_FLOAT_EQ(Size(), size);

  MoveFingers(aside, 150);
  EXPECT_LT(Size(), size * 0.7f);
  // Closes the fingers in steps of 10 down to a spread of 10, less than the 50 they began with, so
  // the view ends up wider than at first.
  for (int spread = 140; spread > 0; spread -= 10) MoveFingers(aside, spread);
  EXPECT_GT(Size(), size);
  EXPECT_LT(glm::distance(Angles(), usualAngles), 0.1);

  player.Release(0);
  // Finger 1 was left 10 to the right of the centre. Moving it on by 54 must turn the camera by 14
  // degrees, with no jump when the other finger lifts.
  player.MoveTo(aside + Vec2(10 + 54, 0), 1);
  EXPECT_NEAR(Angles().y, 225 + 14, 0.1);
}

TEST_F(DioramaCamera, TheMouseOrbitsPansAndZoomsWithinLimits) {
  Mouse(middle, "left");
  Mouse(middle - Vec2(135, 0), "left");
  Mouse(middle - Vec2(135, 0));
  EXPECT_NEAR(Angles().y, 225 - 35, 0.1);

  const Vec2 plate = PlatePoint();
  Mouse(middle, "right");
  Mouse(middle + Vec2(-80, 30), "right");
  EXPECT_LT(glm::distance(PlatePoint(), plate + Vec2(-80, 30)), 0.5);
  // A point this far to the side is ignored, and the plate stays where the last pan put it.
  Mouse(middle + Vec2(700, 0), "right");
  EXPECT_LT(glm::distance(PlatePoint(), plate + Vec2(-80, 30)), 0.5);
  Mouse(middle + Vec2(700, 0));
  // Brings the pointer back over the diorama before the wheel is turned.
  Mouse(middle);

  // Twelve turns of five notches are more than enough to reach either end, where the size must
  // stop exactly.
  for (const auto& [notches, limit] : {std::pair(5, 0.475f), {-5, 19}}) {
    for (int turn = 0; turn < 12; ++turn) {
      player.Do(fmt::format("wheel {}", notches));
      player.Step();
    }
    EXPECT_FLOAT_EQ(Size(), limit);
  }
}

}  // namespace
}  // namespace kestrapine
