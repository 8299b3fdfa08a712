/*
 * Fixes the conventions for rotations: the order in which Euler angles apply, their signs, and the
 * range in which they are read back. Stored layouts depend on these, so a change here would turn
 * existing content.
 */
#include <gtest/gtest.h>

#include "engine/math/Math.h"

namespace kestrapine {
namespace {

TEST(Space, KeepsTheConventionsThatStoredLayoutsRelyOn) {
  // Tilting by 30 degrees gives (0, -0.5, 0.866), and the turn of 225 degrees about y takes 0.866
  // to -0.612 on both x and z.
  EXPECT_LT(glm::distance(FromEuler({30, 225, 0}) * AxisForward, Vec3(-0.612, -0.5, -0.612)), 1e-3);
  const Quat upright = FromEuler({-90, 0, 0});
  EXPECT_LT(glm::distance(Vec4(upright.x, upright.y, upright.z, upright.w), Vec4(-0.7071, 0, 0, 0.7071)),
            1e-4);
  // About z first: right becomes up, which the turn about x then tips forward.
  EXPECT_LT(glm::distance(FromEuler({90, 0, 90}) * AxisRight, AxisForward), 1e-6);
  // Two quaternions of opposite sign describe the same rotation, so the components are not
  // compared directly.
  EXPECT_TRUE(SameRotation(LookRotation({-0.6124, -0.5, -0.6124}), FromEuler({30, 225, 0})));
}

TEST(Space, QuarterTurnsStayExactHoweverOftenTheyAreMade) {
  Quat rotation = NoRotation;
  for (int turn = 1; turn <= 40; ++turn) {
    rotation = rotation * AngleAxis(90, AxisUp);
    // Exact equality on purpose: 40 turns are ten full circles, and rounding errors must not add
    // up on the way.
    EXPECT_EQ(ToEuler(rotation), Vec3(0, turn * 90 % 360, 0)) << turn;
  }
}

TEST(Space, EulerAnglesReadBackBetween0And360) {
  // At a tilt of 90 degrees the y and z angles turn about the same axis, so only their difference
  // remains: 70 - 30 is read as 40, with z at 0.
  const std::pair<Vec3, Vec3> cases[] = {{{30, 225, 0}, {30, 225, 0}},
                                         {{-90, 0, 0}, {270, 0, 0}},
                                         {{90, 70, 30}, {90, 40, 0}},
                                         {{-10, -25, -5}, {350, 335, 355}},
                                         {{0, 360, 0}, {0, 0, 0}}};
  for (const auto& [given, read] : cases) EXPECT_EQ(ToEuler(FromEuler(given)), read);
}

}  // namespace
}  // namespace kestrapine
