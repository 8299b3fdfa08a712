#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace kestrapine {

class MeshRenderer;
class MyDioramaItem;

/// One side of the building area, which shows only while an object touches it.
class MyDioramaBoundaryWall : public Component {
 public:
  /// One unit from the parent along `side`, and two across.
  static MyDioramaBoundaryWall& Build(Node& parent, Vec3 side);

  void OnRegisterTarget(MyDioramaItem& item);
  void OnRemoveTarget(MyDioramaItem& item);

 protected:
  void OnCreated() override;

 private:
  void ShowContact(const MyDioramaItem& item, bool isTouching);

  Ref<MeshRenderer> meshRenderer;
  std::vector<Ref<MyDioramaItem>> objects;
};

}  // namespace kestrapine
