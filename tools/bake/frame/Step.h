#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bake/frame/Fingerprint.h"
#include "content/kit/Outputs.h"

namespace kestrapine::bake {

using content::Outputs;

/// One unit of baking. It is skipped while its inputs are as they were and its outputs are still there.
struct Step {
  /// Unique; it heads the step's error messages.
  std::string name;
  /// Must cover the step's own source files as well as the data that it reads.
  Fingerprint inputs;
  /// Runs beside other steps, on any thread. If it throws, none of its outputs is written.
  std::function<void(Outputs&)> make;
  /// For a step that uses the engine's nodes or drawing: such steps run in order on the main thread.
  bool usesEngine = false;
  /// Outputs of earlier steps on the main thread, which count among the inputs.
  std::vector<std::string> bakedInputs;
};

}  // namespace kestrapine::bake
