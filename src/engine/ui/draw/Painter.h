#pragma once

#include <vector>

#include "engine/ui/draw/Mark.h"

namespace kestrapine {

/// Takes down what one drawable draws, leaving out what cannot be seen.
class Painter {
 public:
  Painter(std::vector<Mark>& marks, const Camera* camera, const CanvasItem& item)
      : marks(marks), camera(camera), transform(item.transform), clip(item.clip), alpha(item.alpha) {}

  /// Of the groups above; it is applied to every mark.
  float Alpha() const { return alpha; }
  /// Confines the marks that follow to the upright box around a local rectangle.
  void ClipTo(const Rect& rect);

  void Draw(ShapeMark shape);
  void Draw(TextMark text);

 private:
  bool Shows(Vec2 localMin, Vec2 localMax) const;

  std::vector<Mark>& marks;
  const Camera* camera;
  ScreenTransform transform;
  Clip clip;
  float alpha;
};

}  // namespace kestrapine
