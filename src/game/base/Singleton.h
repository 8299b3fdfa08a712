#pragma once

#include "engine/core/Log.h"
#include "engine/core/Scenes.h"

namespace kestrapine {

/// The base of a manager that is placed in a scene and lives with it.
template <class T>
class Singleton : public Component {
 public:
  /// Empty, with a logged error, in a scene that has none.
  static Ref<T> Instance() {
    if (!instance) instance = Scenes::Find<T>();
    if (!instance) Log::Error("get Instance failed: no exist in Hierarchy.");
    return instance;
  }

 protected:
  void OnCreated() override {
    if (!instance) {
      instance = static_cast<T*>(this);
    } else if (instance.Get() != this) {
      GetNode().Destroy();
    }
  }

 private:
  static inline Ref<T> instance;
};

}  // namespace kestrapine
