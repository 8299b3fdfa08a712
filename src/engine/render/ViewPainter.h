#pragma once

#include <optional>

#include "engine/render/Compositor.h"
#include "engine/render/Halo.h"
#include "engine/render/SceneryPicture.h"

namespace kestrapine {

/// Draws one camera's views, and keeps from each what the next may use again.
class ViewPainter {
 public:
  /// Draws what needs targets of its own, and leaves one of them bound.
  void Prepare(const View& view, SceneryPainter& painter, SceneryPainter::Occasion occasion);
  /// Draws the prepared view over the bound target.
  void Paint(const View& view, const Compositor& compositor) const;

 private:
  SceneryPicture picture;
  std::optional<Halo> halo;
};

}  // namespace kestrapine
