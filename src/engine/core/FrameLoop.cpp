#include "engine/core/FrameLoop.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"

namespace kestrapine {
namespace {

void RunStage(const std::function<void()>& stage) {
  if (stage) LogExceptions(stage);
}

}  // namespace

void FrameLoop::RunFrame(double elapsedSeconds, const Stages& stages) {
  Time::BeginFrame(elapsedSeconds);
  MainThread::RunPosted();
  RunStage(stages.input);
  Lifecycle::RunFirstFrameHooks();
  RunStage(stages.contacts);
  Lifecycle::RunFrameHooks();
  Routines::Resume(Wait::Moment::NextFrame);
  Tween::AdvanceAll();
  RunStage(stages.layout);
  RunStage(stages.draw);
  Routines::Resume(Wait::Moment::EndOfFrame);
  Lifecycle::CompleteDestruction();
  // A scene that arrives is filled and laid out at once, so that the first touch on it and whatever
  // pictures it before its next frame find it as that frame will draw it.
  if (Scenes::AdvanceLoad()) {
    Lifecycle::RunFirstFrameHooks();
    RunStage(stages.layout);
  }
}

void FrameLoop::SetPaused(bool paused) {
  Lifecycle::RunPauseHooks(Scenes::Root(), paused);
  Lifecycle::RunPauseHooks(Scenes::PersistentRoot(), paused);
}

void FrameLoop::Quit() {
  Lifecycle::RunQuitHooks(Scenes::Root());
  Lifecycle::RunQuitHooks(Scenes::PersistentRoot());
  Scenes::UnloadAll();
  // Frees the tweens of the owners that just went.
  Tween::AdvanceAll();
}

}  // namespace kestrapine
