/*
 * Opens and closes the sound device, pauses all playback and keeps a list of started clips. The
 * `isOpen` flag guards the mixer calls in Close and SetPaused, so both do nothing while there is
 * no device. The list works without a device.
 */
#include "engine/audio/Audio.h"

#include <utility>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/Log.h"

namespace kestrapine {
namespace {

constexpr int SampleRate = 44100;
constexpr int Speakers = 2;
constexpr int BufferFrames = 1024;
constexpr int SimultaneousSounds = 32;
constexpr int EveryChannel = -1;
constexpr std::size_t RememberedClips = 300;

bool isOpen = false;
std::vector<std::string> started;

}  // namespace

void Audio::Open() {
  isOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, Speakers, BufferFrames) == 0;
  if (!isOpen) return Log::Warning("There is no sound device, so the game is silent: {}", SDL_GetError());
  Mix_AllocateChannels(SimultaneousSounds);
}

void Audio::Close() {
  // Clearing the flag while testing it makes a second Close harmless. The mixer closes before the
  // SDL subsystem it runs on.
  if (!std::exchange(isOpen, false)) return;
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Audio::IsOpen() {
  return isOpen;
}

void Audio::SetPaused(bool paused) {
  if (!isOpen) return;
  if (paused) {
    Mix_Pause(EveryChannel);
    Mix_PauseMusic();
  } else {
    Mix_Resume(EveryChannel);
    Mix_ResumeMusic();
  }
}

std::vector<std::string> Audio::TakeStarted() {
  return std::exchange(started, {});
}

void Audio::NoteStarted(const std::string& name) {
  // When full, the list drops its oldest name.
  if (started.size() == RememberedClips) started.erase(started.begin());
  started.push_back(name);
}

}  // namespace kestrapine
