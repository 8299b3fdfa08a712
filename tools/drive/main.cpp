/*
 * Reads the options, starts the game, applies the options to it and serves commands until the
 * driver is done.
 */
#include <fmt/core.h>

#include "drive/Driver.h"
#include "drive/DriverOptions.h"
#include "game/app/Game.h"

using namespace kestrapine;
using namespace kestrapine::drive;

int main(int argc, char** argv) try {
  DriverOptions options;
  // An exit code from Parse ends the program before a game is built.
  if (const auto exitCode = options.Parse(argc, argv)) return *exitCode;
  Game game(options.launch);
  options.Apply();
  Driver(game.engine).Serve();
  return 0;
} catch (const std::exception& error) {
  // The game has already been destroyed when this runs.
  fmt::print(stderr, "error: {}\n", error.what());
  return 1;
}
