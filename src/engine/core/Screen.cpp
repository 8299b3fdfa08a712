/*
 * Derives the drawn picture's size and insets from the display and a share per axis.
 */
#include "engine/core/Screen.h"

namespace kestrapine {
namespace {

Display display;
Vec2 share{1};

}  // namespace

IVec2 Screen::Size() {
  // A 540 by 960 display with a share of 0.5 gives 270 by 480.
  return glm::max(IVec2(glm::round(Vec2(display.size) * share)), 1);
}

float Screen::TopInset() {
  return display.topInset * share.y;
}

float Screen::BottomInset() {
  return display.bottomInset * share.y;
}

void Screen::SetResolution(IVec2 size) {
  share = Vec2(size) / Vec2(display.size);
}

const Display& Screen::GetDisplay() {
  return display;
}

void Screen::SetDisplay(const Display& newDisplay) {
  display = newDisplay;
}

}  // namespace kestrapine
