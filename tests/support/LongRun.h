#pragma once

#include <cstdlib>

namespace kestrapine {

/// The tests that hunt for faults by chance are brief unless KESTRAPINE_LONG_RUN is in the environment.
inline bool IsLongRun() {
  return std::getenv("KESTRAPINE_LONG_RUN") != nullptr;
}

}  // namespace kestrapine
