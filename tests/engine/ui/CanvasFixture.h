#pragma once

#include <gmock/gmock.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "tests/support/EngineFixture.h"

namespace kestrapine {

/// A canvas of 1080 by 1920 units on a screen of half as many pixels.
class CanvasFixture : public EngineFixture {
 protected:
  static Node& AddCanvas(int sortOrder = 0) {
    return Scenes::Root().AddChild("canvas", [&](Node& node) { node.Add<Canvas>(sortOrder); });
  }

  template <class T = UiRect, class... Args>
  static T& Add(Node& parent, const Place& place, Args... args) {
    Node& node = UiRect::AddChild(parent, "node", place);
    if constexpr (!std::is_same_v<T, UiRect>) node.Add<T>(args...);
    return *node.Get<T>();
  }

  Node& canvas = AddCanvas();
};

/// Matches a component by its rectangle, in canvas units from the screen's bottom left.
MATCHER_P4(IsAt, x, y, width, height, "") {
  const Rect rect = UiRect::Of(arg).ScreenRect();
  const Vec4 units = Vec4(rect.x, rect.y, rect.width, rect.height) / Canvas::ScaleFactor();
  *result_listener << "at " << units.x << ", " << units.y << " of size " << units.z << " by " << units.w;
  return glm::length(units - Vec4(x, y, width, height)) < 0.05f;
}

}  // namespace kestrapine
