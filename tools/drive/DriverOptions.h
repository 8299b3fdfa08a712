#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/device/Prefs.h"
#include "game/app/LaunchOptions.h"

namespace kestrapine::drive {

struct DriverOptions {
  /// See `LaunchOptions::Parse`.
  std::optional<int> Parse(int argc, const char* const* argv);
  /// Sets the clock, chance, stored settings and first scene, between the engine's start and its first frame.
  void Apply() const;

  LaunchOptions launch;
  std::optional<std::uint32_t> seed;
  std::chrono::system_clock::time_point now = std::chrono::system_clock::now();
  std::map<std::string, Prefs::Value> prefs;
  /// The puzzle to start in; empty for the usual start.
  std::string diorama;
};

}  // namespace kestrapine::drive
