#pragma once

#include "engine/ui/Layout.h"

namespace kestrapine {

/// Makes its node cover the whole screen wherever its upright parent is: for backdrops, dimmers and
/// flashes inside a `SafeArea`.
class ScreenCover final : public Layout {
 public:
  void Arrange(Axis axis, UiRect& rect) override;
};

}  // namespace kestrapine
