#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/host/Engine.h"

namespace CLI {
class App;
}

namespace kestrapine {

/// What the game and the driver are started with.
struct LaunchOptions {
  /// The shipped game's, on this machine.
  LaunchOptions();

  /// Reads the common options, and those that `addMore` declares. Gives an exit code when the program is
  /// to end here, having shown its help or version. Throws for a bad option.
  std::optional<int> Parse(int argc, const char* const* argv, const std::string& description,
                           const std::function<void(CLI::App&)>& addMore = nullptr);

  EngineOptions engine;
  /// Empty for the back end inside this process.
  std::string serverUrl;
};

}  // namespace kestrapine
