#pragma once

#include "engine/core/Log.h"
#include "engine/core/Scenes.h"

namespace kestrapine {

/// The base of a manager that lives for the rest of the process once it exists.
template <class T>
class PersistentSingleton : public Component {
 public:
  /// Made on first use. Empty once the manager has been told that the application quits.
  static Ref<T> Instance() {
    if (applicationIsQuitting) {
      Log::Info(
          "{} [PersistentSingleton] is already destroyed. Returning null. Please check HasInstance first "
          "before accessing instance in destructor.",
          ClassName(typeid(T)));
      return nullptr;
    }
    if (!instance) instance = Scenes::Find<T>();
    if (!instance) instance = Scenes::PersistentRoot().AddChild(ClassName(typeid(T))).template Add<T>();
    return instance;
  }

 protected:
  void OnCreated() override {
    // A manager that `Instance` found before its own creation hook ran must be kept all the same.
    if (!instance || instance.Get() == this) {
      instance = static_cast<T*>(this);
      Scenes::KeepAcrossScenes(GetNode());
      return;
    }
    Log::Warning("[PersistentSingleton] another reference in scene, destroy it!: {}", GetNode().name);
    GetNode().Destroy();
  }

  void OnQuit() override {
    instance = nullptr;
    applicationIsQuitting = true;
  }

 private:
  static inline Ref<T> instance;
  static inline bool applicationIsQuitting = false;
};

}  // namespace kestrapine
