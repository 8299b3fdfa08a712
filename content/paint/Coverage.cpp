/*
 * Rasterises a figure into one share of cover per pixel. The constructor first adds up the inside
 * along scan lines, then draws the figure's reach over it as a round pen stroke, taking the larger
 * share wherever both touch a pixel. Blurring comes afterwards and works in place on the finished
 * shares.
 */
#include "content/paint/Coverage.h"

#include <algorithm>

namespace kestrapine::content {
namespace {

constexpr int ScansPerRow = 8;
/// Three box blurs come close to a Gaussian one.
constexpr int BlurPasses = 3;

struct Crossing {
  float x;
  int direction;
};

std::vector<Crossing> CrossingsAt(const Figure& figure, float y) {
  std::vector<Crossing> crossings;
  for (const std::vector<Vec2>& contour : figure.contours) {
    Vec2 from = contour.back();
    for (const Vec2 to : contour) {
      // The test is half open: a corner lying exactly on the scan line counts for one of its two
      // edges when the outline passes through. Level edges drop out, so the division below is
      // never by zero.
      if ((from.y <= y) != (to.y <= y)) {
        crossings.push_back({glm::mix(from.x, to.x, (y - from.y) / (to.y - from.y)), to.y > from.y ? 1 : -1});
      }
      from = to;
    }
  }
  std::ranges::sort(crossings, {}, &Crossing::x);
  return crossings;
}

}  // namespace

Coverage::Coverage(IVec2 size, const Figure& figure) : size(size), shares(size.x * size.y) {
  if (figure.filled) FillInside(figure);
  if (figure.reach <= 0) return;
  for (const std::vector<Vec2>& contour : figure.contours) {
    for (std::size_t i = 1; i < contour.size(); ++i) Trace(contour[i - 1], contour[i], figure.reach);
    if (figure.filled) Trace(contour.back(), contour.front(), figure.reach);
  }
}

void Coverage::Blur(int radius) {
  for (int pass = 0; pass < BlurPasses; ++pass) {
    for (int y = 0; y < size.y; ++y) BlurLine(y * size.x, 1, size.x, radius);
    for (int x = 0; x < size.x; ++x) BlurLine(x, size.x, size.y, radius);
  }
}

void Coverage::FillInside(const Figure& figure) {
  for (int scan = 0; scan < size.y * ScansPerRow; ++scan) {
    int winding = 0;
    float previous = 0;
    for (const Crossing& crossing : CrossingsAt(figure, (scan + 0.5f) / ScansPerRow)) {
      // Crossings come sorted by x, so a span is inside exactly while the winding is not zero. The
      // winding starts at 0, so the first `previous` is never used.
      if (winding != 0) AddSpan(scan / ScansPerRow, previous, crossing.x);
      winding += crossing.direction;
      previous = crossing.x;
    }
  }
}

void Coverage::AddSpan(int row, float from, float to) {
  for (int x = std::max(0, static_cast<int>(from)); x < size.x && x < to; ++x) {
    // Each scan line adds up to an eighth. A span from 2.25 to 4.5 gives pixel 2 0.75/8, pixel 3
    // 1/8 and pixel 4 0.5/8.
    shares[row * size.x + x] += (std::min<float>(to, x + 1) - std::max<float>(from, x)) / ScansPerRow;
  }
}

void Coverage::Trace(Vec2 from, Vec2 to, float reach) {
  const IVec2 min = glm::max(IVec2(glm::min(from, to) - reach - 1.0f), 0);
  const IVec2 max = glm::min(IVec2(glm::max(from, to) + reach + 2.0f), size);
  const Vec2 along = to - from;
  const float lengthSquared = glm::dot(along, along);
  for (int y = min.y; y < max.y; ++y) {
    for (int x = min.x; x < max.x; ++x) {
      const Vec2 offset = Vec2(x, y) + 0.5f - from;
      const float t = lengthSquared > 0 ? Clamp01(glm::dot(offset, along) / lengthSquared) : 0;
      float& share = shares[y * size.x + x];
      // Fades over one pixel about the rim: with a reach of 3, a pixel centre 2.5 away gets 1, at
      // 3 it gets 0.5 and at 3.5 nothing. Taking the maximum keeps joints from adding up.
      share = std::max(share, Clamp01(reach + 0.5f - glm::length(offset - along * t)));
    }
  }
}

void Coverage::BlurLine(int first, int stride, int count, int radius) {
  std::vector<float> sums(count + 1);
  // Running sums make the cost independent of the radius, and let the shares be overwritten below.
  // Beyond the ends counts as empty: with radius 1, the first pixel becomes (a + b) / 3.
  for (int i = 0; i < count; ++i) sums[i + 1] = sums[i] + shares[first + i * stride];
  for (int i = 0; i < count; ++i) {
    const float sum = sums[std::min(i + radius + 1, count)] - sums[std::max(i - radius, 0)];
    shares[first + i * stride] = sum / (2 * radius + 1);
  }
}

}  // namespace kestrapine::content
