/*
 * Hands the progress `t` to the GLM curve that belongs to the chosen ease. Progress outside 0 to 1
 * is cut off first, because GLM's curves expect that range, and this also makes both ends exact
 * for every ease.
 */
#include "engine/core/Ease.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace kestrapine {

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      break;
    case Ease::InQuad:
      return glm::quadraticEaseIn(t);
    case Ease::OutQuad:
      return glm::quadraticEaseOut(t);
    case Ease::InOutQuad:
      return glm::quadraticEaseInOut(t);
    case Ease::OutCubic:
      return glm::cubicEaseOut(t);
    case Ease::InOutSine:
      return glm::sineEaseInOut(t);
    case Ease::InBack:
      return glm::backEaseIn(t);
    case Ease::OutBack:
      return glm::backEaseOut(t);
    case Ease::OutElastic:
      return glm::elasticEaseOut(t);
    case Ease::OutBounce:
      return glm::bounceEaseOut(t);
    case Ease::InOutBounce:
      return glm::bounceEaseInOut(t);
  }
  // `Linear` breaks out to here and returns its progress unchanged.
  return t;
}

}  // namespace kestrapine
