#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"

namespace kestrapine {

/// A catalogue item made from its template.
class DioramaObject : public Component {
 public:
  /// The template's local scale, to which the editor's limits are relative.
  Vec3 originalScale{1};

  /// A copy of the item's template, without this component. Null, with a logged error, when there is none.
  static Node* Create(const std::string& dioramaID, const std::string& itemName, Node& parent);

  /// The world box of its meshes, scenery included, or of the particles of an effect.
  Bounds GetBounds() const;
  /// Lets rays hit every mesh but scenery and water.
  void AddMeshCollider();
};

}  // namespace kestrapine
