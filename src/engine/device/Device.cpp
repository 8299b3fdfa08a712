/*
 * Hands the game's requests to desktop programs and the haptic motor, and records them in
 * `requests`. Opening and notifying go through Spawn. While unattended nothing is started, and
 * Open reports success after recording the address.
 */
#include "engine/device/Device.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <thread>

#include <SDL.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/PercentEncoding.h"

namespace kestrapine {
namespace {

constexpr std::array OpenedSchemes{"http://", "https://", "mailto:"};
constexpr float BuzzStrength = 0.6f;
constexpr int BuzzMilliseconds = 30;

bool isAttended = false;
Device::Requests requests;

/// Starts a program from the PATH and does not wait for it. No shell reads the arguments.
bool Spawn(std::vector<std::string> command) {
  // The pointers refer to the strings in `command`, which must stay unchanged until the spawn call
  // returns. That call also needs the closing null to find the end of the list.
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  pid_t child = 0;
  // The error comes back as the return value, not through errno.
  if (const int error = posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ)) {
    Log::Warning("Cannot start {}: {}", command[0], std::strerror(error));
    return false;
  }
  // An ended child stays a zombie until it is waited for, so a detached thread does that without
  // holding up the game.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return true;
}

/// Not through SDL, which reports success even when there is no opener to start.
bool Open(const std::string& url) {
  requests.openedUrls.push_back(url);
  return !isAttended || Spawn({"xdg-open", url});
}

SDL_Haptic* OpenMotor() {
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1) return nullptr;
  SDL_Haptic* motor = SDL_HapticOpen(0);
  return motor && SDL_HapticRumbleInit(motor) == 0 ? motor : nullptr;
}

utsname SystemNames() {
  utsname names{};
  uname(&names);
  return names;
}

}  // namespace

bool Device::OpenUrl(const std::string& url) {
  const auto begins = [&url](const char* scheme) { return url.starts_with(scheme); };
  // An address with another scheme is refused before Open, so it is not recorded either.
  if (std::any_of(OpenedSchemes.begin(), OpenedSchemes.end(), begins)) return Open(url);
  Log::Warning("\"{}\" is no web or mail address", url);
  return false;
}

bool Device::OpenFile(const std::filesystem::path& path) {
  return Open("file://" + PercentEncoded(std::filesystem::absolute(path).string(), "/-._"));
}

void Device::Notify(const std::string& title, const std::string& text) {
  requests.notifications.push_back(title + "\n" + text);
  // The `--` ends the options, so a title that begins with a dash is still read as text.
  if (isAttended) Spawn({"notify-send", "--app-name=" + Application::Settings().name, "--", title, text});
}

void Device::Vibrate() {
  ++requests.vibrations;
  if (!isAttended) return;
  // The motor is looked for once, on the first attended call. A null result is kept too, so later
  // calls do not search again.
  static SDL_Haptic* const motor = OpenMotor();
  if (motor) SDL_HapticRumblePlay(motor, BuzzStrength, BuzzMilliseconds);
}

std::string Device::Model() {
  return SystemNames().machine;
}

std::string Device::OperatingSystem() {
  const utsname names = SystemNames();
  return fmt::format("{} {}", names.sysname, names.release);
}

std::filesystem::path Device::ProgramFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

void Device::SetAttended(bool attended) {
  isAttended = attended;
}

const Device::Requests& Device::Requested() {
  return requests;
}

}  // namespace kestrapine
