/*
 * Reads commands line by line and steps the engine on their behalf, collecting frame times until
 * they are taken. Both loops check for quitting before they go on.
 */
#include "drive/Driver.h"

#include <chrono>
#include <iostream>
#include <utility>

#include "drive/Command.h"
#include "engine/render/Renderer.h"
#include "platform/network/Network.h"

namespace kestrapine::drive {

void Driver::Serve() {
  for (std::string line; !Application::WantsToQuit() && std::getline(std::cin, line);) {
    // `endl` flushes, so a caller waiting on a pipe gets its answer before sending more.
    std::cout << Command::Answer(*this, line) << std::endl;
  }
}

void Driver::Step(int count) {
  using Clock = std::chrono::steady_clock;
  for (int frame = 0; frame < count && !Application::WantsToQuit(); ++frame) {
    // Waits before the clock starts, so network time is not counted.
    platform::Network::AwaitRequests();
    const Clock::time_point start = Clock::now();
    if (engine.Step()) {
      Renderer::Finish();
      ++frames.drawn;
    }
    // Frames that draw nothing are timed too, so there can be more times than drawn frames.
    frames.milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
}

Driver::Frames Driver::TakeFrames() {
  return std::exchange(frames, {});
}

}  // namespace kestrapine::drive
