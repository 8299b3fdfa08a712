/*
 * Runs coroutines that pause for frames, times or conditions. Awaiting a Wait records in the
 * RoutineRun which coroutine paused and what it waits for; Resume then goes through the runs and
 * continues those that are due. Routines that await one another share one run, and only the
 * innermost is resumed directly. Stopping merely marks a run as over, and DropFinished lets go of
 * it later.
 */
#include "engine/core/Routine.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"

namespace kestrapine {

struct RoutineRun {
  /// Compared, never followed: a component stops its routines before it goes.
  const Component* owner;
  Routine routine;
  /// The innermost of the routines that await one another.
  Routine::Coroutine waiting;
  Wait::Moment moment = Wait::Moment::NextFrame;
  // Empty when only the moment and the frame matter.
  std::function<bool()> condition;
  std::int64_t firstFrame = 0;
  bool isOver = false;
};

namespace {

/// Sums of sixtieths fall just short of the whole seconds that they stand for.
constexpr double TimeTolerance = 1e-6;

std::vector<std::shared_ptr<RoutineRun>> runs;

bool IsDue(const RoutineRun& run, Wait::Moment moment) {
  return !run.isOver && run.moment == moment && Time::Frame() >= run.firstFrame &&
         (!run.condition || run.condition());
}

}  // namespace

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Coroutine finished) const noexcept {
  // Hands control straight to the routine that awaited this one; the outermost has no caller, so
  // control returns to Continue.
  if (const Coroutine caller = finished.promise().caller) return caller;
  return std::noop_coroutine();
}

Routine::~Routine() {
  if (coroutine) coroutine.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Coroutine caller) const {
  coroutine.promise().run = caller.promise().run;
  coroutine.promise().caller = caller;
  return coroutine;
}

void Routine::await_resume() const {
  if (coroutine.promise().exception) std::rethrow_exception(coroutine.promise().exception);
}

bool RoutineHandle::IsRunning() const {
  const auto alive = run.lock();
  return alive && !alive->isOver;
}

void RoutineHandle::Stop() const {
  if (const auto alive = run.lock()) alive->isOver = true;
}

void RoutineHandle::await_suspend(Routine::Coroutine waiting) const {
  Until([handle = *this] { return !handle.IsRunning(); }).await_suspend(waiting);
}

void Wait::await_suspend(Routine::Coroutine waiting) {
  RoutineRun& run = *waiting.promise().run;
  run.waiting = waiting;
  run.moment = moment;
  run.condition = std::move(condition);
  // A wait for the next frame made in frame 10 is due from frame 11, while one for the end of the
  // frame can still be met in 10.
  run.firstFrame = Time::Frame() + (moment == Moment::NextFrame ? 1 : 0);
}

Wait NextFrame() {
  return Wait(Wait::Moment::NextFrame);
}

Wait EndOfFrame() {
  return Wait(Wait::Moment::EndOfFrame);
}

Wait Seconds(double seconds) {
  const double due = Time::Now() + seconds - TimeTolerance;
  return Wait(Wait::Moment::NextFrame, [due] { return Time::Now() >= due; });
}

RoutineHandle Routines::Start(Component& owner, Routine routine) {
  if (!owner.GetNode().IsActiveInHierarchy()) {
    Log::Error("A routine cannot start on the inactive node {}", owner.GetNode().Path());
    return {};
  }
  const Routine::Coroutine coroutine = routine.coroutine;
  const auto run = std::make_shared<RoutineRun>(&owner, std::move(routine), coroutine);
  coroutine.promise().run = run.get();
  // Listed before its first stretch runs, so that a StopAll called from within that stretch
  // reaches this run too.
  runs.push_back(run);
  Continue(*run);
  return RoutineHandle(run);
}

void Routines::StopAll(const Component& owner) {
  for (const auto& run : runs) {
    if (run->owner == &owner) run->isOver = true;
  }
}

void Routines::Resume(Wait::Moment moment) {
  // Looping over a copy lets a continued routine start others, which would otherwise change the
  // list under the loop; the new ones wait for a later call.
  for (const auto& run : std::vector(runs)) {
    bool isDue = false;
    try {
      isDue = IsDue(*run, moment);
    } catch (const std::exception& error) {
      Log::Error("{}", error.what());
      run->isOver = true;
    }
    if (isDue) Continue(*run);
  }
  DropFinished();
}

void Routines::DropFinished() {
  // Dropping a routine destroys its locals, which may start others: the list must be whole by then.
  const std::vector before = runs;
  // The copy above still holds the finished runs here, so their routines are destroyed only on
  // return, after the erase is complete.
  std::erase_if(runs, [](const auto& run) { return run->isOver; });
}

void Routines::Continue(RoutineRun& run) {
  // The innermost coroutine is resumed, but the run ends only when the outermost is done; an
  // exception that got that far is then rethrown and logged.
  run.waiting.resume();
  if (!run.routine.coroutine.done()) return;
  run.isOver = true;
  LogExceptions([&run] { run.routine.await_resume(); });
}

}  // namespace kestrapine
