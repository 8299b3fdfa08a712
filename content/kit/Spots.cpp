/*
 * Places spots on a ring by adding `Around(distance, bearing)` to the centre, one for each bearing
 * and in the same order, so that no bearings give an empty list.
 */
#include "content/kit/Spots.h"

namespace kestrapine::content {

Spot SpotAt(Vec3 point, float yaw) {
  return {point.x, point.y, point.z, yaw};
}

Spots SpotsAround(Vec3 center, float distance, const std::vector<float>& bearings, float yaw) {
  Spots spots;
  for (float bearing : bearings) spots.push_back(SpotAt(center + Around(distance, bearing), yaw));
  return spots;
}

Spots SpotsFacingOut(Vec3 center, float distance, const std::vector<float>& bearings) {
  Spots spots;
  for (float bearing : bearings) spots.push_back(SpotAt(center + Around(distance, bearing), bearing));
  return spots;
}

}  // namespace kestrapine::content
