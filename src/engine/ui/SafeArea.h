#pragma once

#include "engine/ui/Layout.h"

namespace kestrapine {

/// Keeps its node, whose parent covers the canvas, clear of notches and system bars, and in a very wide
/// window to a centred column of `Canvas::MaxColumnWidth`.
class SafeArea final : public Layout {
 public:
  void Arrange(Axis axis, UiRect& rect) override;

 protected:
  void OnEnabled() override;
};

}  // namespace kestrapine
