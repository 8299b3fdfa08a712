/*
 * Runs coroutines that belong to a component and checks when they go on, what they may wait for
 * and what ends them. Starting a routine runs it up to its first wait, and frames then carry it
 * further. Walker and Watcher expose counters and flags, which the tests read between frames to
 * tell how far a routine has come.
 */
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "tests/engine/core/Frames.h"

namespace kestrapine {
namespace {

struct Walker : Component {
  int steps = 0;
  bool gateIsOpen = false;

  // The pointer is not used, but it lives in the coroutine's own memory, so its use count tells
  // when that memory is released.
  Routine WalkOn(std::shared_ptr<int> /*luggage*/ = nullptr) {
    while (true) {
      ++steps;
      co_await NextFrame();
    }
  }

  Routine Rest(double seconds) { co_await Seconds(seconds); }

  // Goes through the different waits in turn: a routine awaited directly, one started on its own,
  // a condition, and a task. The value of steps names the last one passed.
  Routine Journey(Task<int> ferry) {
    co_await Rest(0.5);
    steps = 1;
    co_await Start(Rest(0.5));
    steps = 2;
    co_await Until([this] { return gateIsOpen; });
    const Result<int> landing = co_await ferry;
    steps = *landing;
  }

  Routine Stumble() {
    co_await NextFrame();
    throw std::runtime_error("a root across the path");
  }

  Routine Follow() {
    co_await Stumble();
    ++steps;
  }

  // Ends itself by switching off its own node, yet the code goes on up to the next wait: WalkOn
  // counts one step and is not resumed after that.
  Routine LeaveAndReturn() {
    GetNode().SetActive(false);
    GetNode().SetActive(true);
    co_await WalkOn();
  }
};

struct Watcher : Component {
  int sightings = 0;
  bool sawItGo = false;

  /// Counts the times that the target is switched on, until it is destroyed.
  Routine Watch(Ref<Node> target) {
    while (target) {
      // The condition holds its own copy of the reference and also becomes true when the target is
      // gone. Without that part the wait would reach through an empty reference.
      const auto isOn = [target] { return !target || target->IsActive(); };
      co_await Until(isOn);
      if (target) ++sightings;
      const auto isOff = [target] { return !target || !target->IsActive(); };
      co_await Until(isOff);
    }
    sawItGo = true;
  }
};

class RoutineTest : public testing::Test {
 protected:
  Node& node = Scenes::Root().AddChild("walker");
  Walker& walker = node.Add<Walker>();
};

TEST_F(RoutineTest, GoesOnWhileDisabledAndEndsForGoodWhenDeactivated) {
  const auto luggage = std::make_shared<int>();
  const RoutineHandle walk = walker.Start(walker.WalkOn(luggage));
  EXPECT_EQ(walker.steps, 1);
  walker.SetEnabled(false);
  // Disabling the component does not pause its routine: one step at the start and two frames make
  // 3.
  RunFrames(2);
  EXPECT_EQ(walker.steps, 3);

  node.SetActive(false);
  node.SetActive(true);
  RunFrames(2);
  EXPECT_EQ(walker.steps, 3);
  EXPECT_FALSE(walk.IsRunning());
  // Only the test's own pointer is left, so the ended routine has given up its memory along with
  // its parameters.
  EXPECT_EQ(luggage.use_count(), 1);
}

TEST_F(RoutineTest, WaitsForTimeRoutinesConditionsAndTasks) {
  const Task<int> ferry;
  walker.Start(walker.Journey(ferry));
  // 29 frames fall just short of the half second, and the 30th completes it.
  RunFrames(29);
  EXPECT_EQ(walker.steps, 0);
  RunFrames();
  EXPECT_EQ(walker.steps, 1);

  // Waits in seconds follow the scaled time, so 100 frames at scale 0 bring the routine no nearer
  // to its end.
  Time::SetScale(0);
  RunFrames(100);
  EXPECT_EQ(walker.steps, 1);
  Time::SetScale(1);
  RunFrames(31);
  EXPECT_EQ(walker.steps, 2);

  walker.gateIsOpen = true;
  RunFrames(3);
  // The task is finished on another thread, but the routine does not go on there: the value
  // arrives with the next frame.
  std::thread([ferry] { ferry.Finish(42); }).join();
  EXPECT_EQ(walker.steps, 2);
  RunFrames();
  EXPECT_EQ(walker.steps, 42);
}

TEST_F(RoutineTest, ConditionsHoldReferencesThatOutliveTheirTarget) {
  Node& target = Scenes::Root().AddChild("target");
  Watcher& watcher = node.Add<Watcher>();
  watcher.Start(watcher.Watch(target));
  for (int i = 0; i < 3; ++i) {
    target.SetActive(false);
    RunFrames();
    target.SetActive(true);
    RunFrames();
  }
  // The target is on when the watch begins, which counts as the first sighting. The three rounds
  // add one each.
  EXPECT_EQ(watcher.sightings, 4);

  target.Destroy();
  RunFrames(2);
  EXPECT_TRUE(watcher.sawItGo);
}

TEST_F(RoutineTest, OneThatEndsItselfRunsOnlyToItsNextWait) {
  walker.Start(walker.LeaveAndReturn());
  RunFrames(3);
  EXPECT_EQ(walker.steps, 1);
}

TEST_F(RoutineTest, AnExceptionEndsItAndItsCallers) {
  const RoutineHandle walk = walker.Start(walker.Follow());
  RunFrames(2);
  EXPECT_FALSE(walk.IsRunning());
  // The exception passes through the awaiting routine, so the line after its wait is not reached.
  EXPECT_EQ(walker.steps, 0);
  EXPECT_EQ(Log::CountRecent("a root across the path"), 1);
}

}  // namespace
}  // namespace kestrapine
