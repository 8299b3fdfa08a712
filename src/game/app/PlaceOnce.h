#pragma once

#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Scenes.h"

namespace kestrapine {

/// Places an app-wide manager in a scene. Null when an earlier scene has placed it already.
template <class Manager>
Manager* PlaceOnce(Node& root) {
  if (Scenes::PersistentRoot().GetInSubtree<Manager>()) return nullptr;
  return &root.AddChild(ClassName(typeid(Manager))).template Add<Manager>();
}

}  // namespace kestrapine
