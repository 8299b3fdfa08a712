#include "game/base/TransformHelper.h"

#include "game/base/Visibility.h"

namespace kestrapine {

void TransformHelper::RemoveAllChild(Node& parent) {
  for (Node* child : std::vector(parent.Children().rbegin(), parent.Children().rend())) {
    SceneObjectExtensions::Hide(*child);
    child->Destroy();
  }
}

}  // namespace kestrapine
