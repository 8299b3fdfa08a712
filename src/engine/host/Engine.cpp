/*
 * Builds the engine's parts in order and drives the frames. `Run` reads the window's events,
 * passes the time since the last round to `Step`, swaps if a picture was drawn, and sleeps until
 * the next frame is due. `Step` lends the frame loop its callbacks for input, contacts, layout and
 * drawing. While paused it runs no frame and only lets time idle.
 */
#include "engine/host/Engine.h"

#include <chrono>
#include <thread>
#include <utility>

#include "engine/assets/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/host/DataFolder.h"
#include "engine/host/Window.h"
#include "engine/input/Input.h"
#include "engine/physics/TriggerVolume.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/draw/CanvasOverlay.h"

namespace kestrapine {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

void ReadInput() {
  Input::BeginFrame();
  Pointers::Dispatch();
}

// Worked out anew for each frame, so a changed target or display counts at once. A rate of 60
// gives about 16.67 ms; zero or less counts as 1, which keeps the division finite.
Clock::duration FramePeriod() {
  const int target = Application::TargetFrameRate();
  const int rate = target == Application::DisplayRate ? Screen::GetDisplay().refreshRate : target;
  return std::chrono::round<Clock::duration>(Duration(1.0 / std::max(rate, 1)));
}

}  // namespace

// The order of the members matters: the folder is claimed before the window opens, so a second
// game fails without showing one, and the window is gone before the settings close.
struct Engine::Parts {
  explicit Parts(const EngineOptions& options)
      : dataFolder(options.application.dataFolder),
        window(options.application.name, options.size, options.offscreen) {}

  DataFolder dataFolder;
  Window window;
  CanvasOverlay overlay;
  bool isDrawing = true;
  bool isPaused = false;
};

Engine::Engine(const EngineOptions& options) : parts(std::make_unique<Parts>(options)) {
  Application::Configure(options.application);
  Renderer::Start();
  Renderer::SetOverlay(&parts->overlay);
  Device::SetAttended(!options.offscreen);
  if (options.offscreen) return;
  Audio::Open();
  if (const auto icon = Resources::Find<Picture>(options.icon)) parts->window.SetIcon(*icon);
}

// `parts` outlives this body, so the quit hooks can still store settings and the renderer stops
// while its context exists.
Engine::~Engine() {
  FrameLoop::Quit();
  Audio::Close();
  Renderer::Stop();
}

void Engine::Run() {
  Clock::time_point lastFrame = Clock::now();
  Clock::time_point due = lastFrame;
  while (!Application::WantsToQuit()) {
    const Window::News news = parts->window.ReadEvents(parts->isPaused);
    if (news.closed) return;
    if (news.needsRepainting) Renderer::Invalidate();
    const Clock::time_point now = Clock::now();
    const bool drew = Step(Duration(now - std::exchange(lastFrame, now)).count());
    // Applied after the step, so the first step after a pause still idles and the time slept
    // through does not reach a game frame.
    if (news.minimised) SetPaused(*news.minimised);
    if (drew) parts->window.Swap();
    // A late frame is not made up for with a burst of early ones.
    due = std::max(due + FramePeriod(), Clock::now());
    std::this_thread::sleep_until(due);
  }
}

bool Engine::Step(double elapsedSeconds) {
  if (parts->isPaused) {
    Time::Idle(elapsedSeconds);
    FrameLoop::idled.Emit();
    return false;
  }
  bool drew = false;
  FrameLoop::RunFrame(elapsedSeconds, {.input = ReadInput,
                                       .contacts = TriggerVolume::SendContacts,
                                       .layout = Canvases::UpdateLayout,
                                       .draw = [&] { drew = parts->isDrawing && Renderer::DrawFrame(); }});
  return drew;
}

bool Engine::IsPaused() const {
  return parts->isPaused;
}

void Engine::SetPaused(bool paused) {
  // Setting the same state again does nothing, so sound and frame loop hear only of real changes.
  if (std::exchange(parts->isPaused, paused) == paused) return;
  Audio::SetPaused(paused);
  FrameLoop::SetPaused(paused);
}

void Engine::SetDrawing(bool drawing) {
  parts->isDrawing = drawing;
}

}  // namespace kestrapine
