#pragma once

namespace kestrapine {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  OutCubic,
  InOutSine,
  InBack,
  OutBack,
  OutElastic,
  OutBounce,
  InOutBounce,
};

/// Maps 0 to 0 and 1 to 1; in between, some curves overshoot.
float Eased(Ease ease, float t);

}  // namespace kestrapine
