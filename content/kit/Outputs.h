#pragma once

#include <map>
#include <string>

namespace kestrapine::content {

/// Files by their path in the baked folder, extension included: `outputs["Sounds/tap.wav"] = bytes`.
using Outputs = std::map<std::string, std::string>;

}  // namespace kestrapine::content
