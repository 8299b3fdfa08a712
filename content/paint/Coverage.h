#pragma once

#include <vector>

#include "content/paint/Figure.h"

namespace kestrapine::content {

/// How much of each pixel a figure covers, from 0 to 1.
class Coverage {
 public:
  /// The figure is measured in pixels.
  Coverage(IVec2 size, const Figure& figure);

  void Blur(int radius);
  /// Pixels count row by row from the top.
  float operator[](std::size_t pixel) const { return shares[pixel]; }

 private:
  void FillInside(const Figure& figure);
  void AddSpan(int row, float from, float to);
  void Trace(Vec2 from, Vec2 to, float reach);
  void BlurLine(int first, int stride, int count, int radius);

  IVec2 size;
  std::vector<float> shares;
};

}  // namespace kestrapine::content
