#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace kestrapine {

/// A component of class `T` that the renderer finds without walking the scene.
template <class T>
class Listed : public Component {
 public:
  /// Those that are active and enabled, in the order they became so.
  static const std::vector<T*>& Enabled() { return List(); }

 protected:
  void OnEnabled() override { List().push_back(static_cast<T*>(this)); }
  void OnDisabled() override { std::erase(List(), static_cast<T*>(this)); }

 private:
  static std::vector<T*>& List() {
    // Never freed: a scene may still be on stage while statics are destroyed.
    static auto* list = new std::vector<T*>;
    return *list;
  }
};

}  // namespace kestrapine
