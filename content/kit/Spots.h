#pragma once

#include "content/kit/Diorama.h"

namespace kestrapine::content {

Spot SpotAt(Vec3 point, float yaw = 0);
/// Round a centre, at the bearings that `Around` takes. All have one yaw, and so share a tray cell.
Spots SpotsAround(Vec3 center, float distance, const std::vector<float>& bearings, float yaw = 0);
/// The same, but each faces away from the centre.
Spots SpotsFacingOut(Vec3 center, float distance, const std::vector<float>& bearings);

}  // namespace kestrapine::content
