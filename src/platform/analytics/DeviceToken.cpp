/*
 * Gives this installation a random token, drawn at the first request, kept in a file and read back
 * from there later. The file work happens inside Request, which finishes the task before returning
 * it.
 */
#include "platform/analytics/DeviceToken.h"

#include <random>

#include <fmt/core.h>

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "platform/analytics/EventJournal.h"

namespace kestrapine::platform {

namespace {

std::string KeptToken() {
  const std::filesystem::path path = Application::Settings().dataFolder / "device-token";
  if (!std::filesystem::exists(path)) {
    std::random_device random;
    // Each draw is padded to eight hex digits, so four make 32 characters.
    Files::Write(path, fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random()));
    EventJournal::Append("deviceToken", "issued");
  }
  return Files::Read(path);
}

}  // namespace

Task<std::string> DeviceToken::Request() {
  const Task<std::string> task;
  try {
    task.Finish(KeptToken());
  } catch (const std::system_error& error) {
    // Filesystem errors derive from std::system_error, so they become a failed task here.
    task.Finish(Failure{error.what()});
  }
  return task;
}

}  // namespace kestrapine::platform
