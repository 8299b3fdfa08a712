#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace kestrapine::content {

/// Pixels row by row from the top, their colour premultiplied by their alpha.
struct Raster {
  IVec2 size{0, 0};
  std::vector<Color> pixels;
};

}  // namespace kestrapine::content
