#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "tests/support/EngineFixture.h"

namespace kestrapine {

/// A canvas on a screen of 540x960, so that a pixel is two canvas units.
class ControlScene : public EngineFixture {
 protected:
  ControlScene() {
    engine.SetDrawing(false);
    canvas.Add<Canvas>();
  }

  /// A rectangle that takes the pointer.
  static Node& AddPanel(Node& parent, const Place& place = Place::Fill()) {
    Node& panel = UiRect::AddChild(parent, "panel", place);
    panel.Add<Image>().takesPointer = true;
    return panel;
  }

  static Vec2 CenterOf(Node& node) { return UiRect::Of(node).ScreenRect().Center(); }
  static Vec2 CenterOf(const Component& component) { return CenterOf(component.GetNode()); }

  Node& canvas = Scenes::Root().AddChild("canvas");
};

}  // namespace kestrapine
