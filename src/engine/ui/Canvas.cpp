/*
 * Fits a canvas's node and rectangle to the screen, when the canvas is enabled and again at each
 * layout update, where it must come before the contents are laid out in that size.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/ui/UiRect.h"

namespace kestrapine {

// A window of 1536 by 2048 gives min(1.42, 1.07) = 1.07, which makes `Size` 1440 by 1920.
float Canvas::ScaleFactor() {
  return std::min(Screen::Width() / Width, Screen::Height() / MinHeight);
}

Vec2 Canvas::Size() {
  return Vec2(Screen::Size()) / ScaleFactor();
}

Insets Canvas::SafeInsets() {
  return {.top = Screen::TopInset() / ScaleFactor(), .bottom = Screen::BottomInset() / ScaleFactor()};
}

void Canvas::UpdateLayout() {
  FitScreen();
  UiRect::Of(*this).UpdateLayout();
}

void Canvas::OnEnabled() {
  Listed::OnEnabled();
  FitScreen();
}

void Canvas::FitScreen() {
  UiRect& rect = UiRect::Of(*this);
  const Vec2 center = Vec2(Screen::Size()) / 2.0f;
  // An unchanged screen leaves the node and its place untouched.
  if (rect.SizeDelta() == Size() && rect.AnchoredPosition() == center) return;
  GetNode().SetLocalScale(ScaleFactor());
  rect.SetPlace({.position = center, .sizeDelta = Size()});
}

}  // namespace kestrapine
