/*
 * Surrounds the origin with six walls under a single scaled node, and passes on to all of them
 * that an item is going.
 */
#include "game/diorama/MyDioramaBoundary.h"

#include "game/diorama/CameraController.h"
#include "game/diorama/MyDioramaBoundaryWall.h"

namespace kestrapine {

MyDioramaBoundary& MyDioramaBoundary::Create() {
  const auto build = [](Node& node) {
    node.layer = CameraController::GuideLayer;
    // The walls stand one unit from this node, so the scale alone puts them 150 away.
    node.SetLocalScale(DefaultBoundsMag);
    auto& boundary = node.Add<MyDioramaBoundary>();
    for (const Vec3 axis : {AxisRight, AxisUp, AxisForward}) {
      for (const Vec3 side : {axis, -axis})
        boundary.walls.emplace_back(MyDioramaBoundaryWall::Build(node, side));
    }
  };
  return *Scenes::Root().AddChild("MyDioramaBoundary", build).Get<MyDioramaBoundary>();
}

void MyDioramaBoundary::Forget(MyDioramaItem& item) {
  for (const Ref<MyDioramaBoundaryWall>& wall : walls) wall->OnRemoveTarget(item);
}

}  // namespace kestrapine
