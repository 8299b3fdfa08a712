#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace kestrapine {

class MyDioramaBoundaryWall;
class MyDioramaItem;

/// The six walls round the building area.
class MyDioramaBoundary : public Component {
 public:
  /// From the origin to each wall.
  static constexpr float DefaultBoundsMag = 150;

  /// On a new node at the scene's root.
  static MyDioramaBoundary& Create();

  /// For an object that is about to go, whose leaving no wall would hear of.
  void Forget(MyDioramaItem& item);

 private:
  std::vector<Ref<MyDioramaBoundaryWall>> walls;
};

}  // namespace kestrapine
