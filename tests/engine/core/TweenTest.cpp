/*
 * Steps tweens in frames of a sixtieth of a second and compares the value they move with the one
 * worked out by hand. The node owner stands for whatever a tween belongs to, and Linear keeps the
 * arithmetic simple.
 */
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "tests/engine/core/Frames.h"

namespace kestrapine {
namespace {

class TweenTest : public testing::Test {
 protected:
  Tween Linear(float to, float duration) {
    return Tween::To(&owner, value, to, duration).SetEase(Ease::Linear);
  }

  Node owner{"owner"};
  float value = 0;
  int completions = 0;
};

TEST_F(TweenTest, StartsFromTheValueAfterItsDelayAndEndsExactly) {
  const Tween tween = Linear(0.7f, 1).SetDelay(0.5f).OnComplete(&owner, [this] { ++completions; });
  RunFrames(20);
  // 20 frames are a third of a second, still within the delay, so the tween starts from 0.1. After
  // 60 frames half of its second has passed: 0.1 + 0.6 / 2 = 0.4.
  value = 0.1f;
  RunFrames(40);
  EXPECT_NEAR(value, 0.4f, 1e-4);
  RunFrames(30);
  EXPECT_EQ(value, 0.7f);
  EXPECT_FALSE(tween.IsActive());
  RunFrames(30);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, AKilledOneStaysWhereItIsAndNeverCompletes) {
  Linear(10, 1).OnComplete(&owner, [this] { ++completions; });
  RunFrames(30);
  // Half of the way to 10 is done by now. Killing the tween leaves the value at 5 instead of
  // jumping to the end.
  Tween::KillAll(&owner);
  RunFrames(60);
  EXPECT_NEAR(value, 5, 1e-3);
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, ASequenceChainsJoinsAndLoopsItsSteps) {
  // One round lasts a second: up in half a second with the scaling alongside, the callback, and
  // down again. After 105 frames, or 1.75 seconds, the second round is halfway down and the
  // callback has run twice.
  const Tween sequence = Tween::Sequence(&owner)
                             .Append(Linear(1, 0.5f))
                             .Join(Tween::Scale(owner, Vec3(3), 0.25f))
                             .Append(Tween::After(&owner, 0, [this] { ++completions; }))
                             .Append(Linear(0, 0.5f))
                             .SetLoops(3);
  RunFrames(15);
  EXPECT_NEAR(value, 0.5f, 1e-4);
  EXPECT_EQ(owner.LocalScale(), Vec3(3));
  RunFrames(90);
  EXPECT_NEAR(value, 0.5f, 1e-4);
  EXPECT_EQ(completions, 2);
  RunFrames(75);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(completions, 3);
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, OnlyUnscaledOnesMoveWhileTimeStands) {
  Time::SetScale(0);
  Linear(1, 0.5f);
  Tween::After(&owner, 0.25f, [this] { ++completions; }).SetUnscaled();
  RunFrames(60);
  // At scale 0 the ordinary tween has not moved, while the unscaled one has passed its quarter
  // second.
  EXPECT_EQ(value, 0);
  EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace kestrapine
