#pragma once

#include "engine/math/Math.h"

namespace kestrapine {

/// What the host reports of the surface that the game is shown on: its window, on a desktop.
struct Display {
  IVec2 size{540, 960};
  float dpi = 160;
  /// Pixels that a notch or a system bar covers.
  int topInset = 0;
  int bottomInset = 0;
  /// Pictures a second that the display shows; 60 where it does not say.
  int refreshRate = 60;
};

/// The picture that the game draws, which is stretched over the display. Screen points are its pixels,
/// counted from the bottom left.
class Screen {
 public:
  static IVec2 Size();
  static int Width() { return Size().x; }
  static int Height() { return Size().y; }
  /// In screen pixels.
  static float TopInset();
  static float BottomInset();

  /// The screen keeps this share of the display when the display changes its size.
  static void SetResolution(IVec2 size);

  static const Display& GetDisplay();
  static void SetDisplay(const Display& display);
};

}  // namespace kestrapine
