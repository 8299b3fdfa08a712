/*
 * Removes nodes by hiding them first, because destruction itself is deferred.
 */
#include "game/base/TransformHelper.h"

#include "game/base/Visibility.h"

namespace kestrapine {

void TransformHelper::Remove(Node& node) {
  SceneObjectExtensions::Hide(node);
  node.Destroy();
}

void TransformHelper::RemoveAllChild(Node& parent) {
  // Loops over a copy, last child first, so changes to the parent's list cannot disturb it.
  for (Node* child : std::vector(parent.Children().rbegin(), parent.Children().rend())) Remove(*child);
}

}  // namespace kestrapine
