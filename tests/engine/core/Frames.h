#pragma once

#include "engine/core/FrameLoop.h"

namespace kestrapine {

/// Runs frames of a sixtieth of a second with no host.
inline void RunFrames(int count = 1, const FrameLoop::Stages& stages = {}) {
  for (int i = 0; i < count; ++i) FrameLoop::RunFrame(1.0 / 60, stages);
}

}  // namespace kestrapine
