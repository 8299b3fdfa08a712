/*
 * Parses the launch options, runs the game unless they already give an exit code, and turns an
 * escaped standard exception into exit code 1.
 */
#include <fmt/core.h>

#include "game/app/Game.h"

int main(int argc, char** argv) try {
  kestrapine::LaunchOptions options;
  if (const auto exitCode = options.Parse(argc, argv, "Assemble little worlds, piece by piece."))
    return *exitCode;
  kestrapine::Game game(options);
  game.engine.Run();
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "error: {}\n", error.what());
  return 1;
}
