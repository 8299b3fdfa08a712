/*
 * Keeps the settings, the target frame rate and the wish to quit in variables that the whole
 * process shares. `Quit` only raises a flag, which is never lowered here and has to be polled
 * through `WantsToQuit`.
 */
#include "engine/core/Application.h"

namespace kestrapine {
namespace {

ApplicationSettings settings;
int targetFrameRate = Application::DisplayRate;
bool wantsToQuit = false;

}  // namespace

const ApplicationSettings& Application::Settings() {
  return settings;
}

void Application::Configure(ApplicationSettings newSettings) {
  settings = std::move(newSettings);
}

int Application::TargetFrameRate() {
  return targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
  targetFrameRate = framesPerSecond;
}

void Application::Quit() {
  wantsToQuit = true;
}

bool Application::WantsToQuit() {
  return wantsToQuit;
}

}  // namespace kestrapine
