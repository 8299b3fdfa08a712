// The showcase scene in a window, as `showcase window [options]`, or else under the driver's commands.

#include <string_view>

#include "drive/Driver.h"
#include "drive/DriverOptions.h"
#include "engine/core/Scenes.h"
#include "tests/showcase/Showcase.h"

using namespace kestrapine;

int main(int argc, char** argv) {
  const bool inWindow = argc > 1 && std::string_view(argv[1]) == "window";
  drive::DriverOptions options;
  if (const auto exitCode = options.Parse(argc - inWindow, argv + inWindow)) return *exitCode;
  options.launch.engine.offscreen = !inWindow;
  Engine engine(options.launch.engine);
  options.Apply();
  Scenes::Register("Showcase", Showcase::Build);
  Scenes::Load(0);
  if (inWindow) {
    engine.Run();
  } else {
    drive::Driver(engine).Serve();
  }
}
