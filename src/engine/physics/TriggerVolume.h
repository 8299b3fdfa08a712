#pragma once

#include <vector>

#include "engine/core/Signal.h"
#include "engine/render/Listed.h"

namespace kestrapine {

class Collider;

/// The cube of size 1 about its node, which tells of the colliders whose surfaces reach into it.
class TriggerVolume final : public Listed<TriggerVolume> {
 public:
  /// In each frame all the volumes' exits come first, then the entries and stays.
  Signal<Collider&> onEnter;
  /// In every frame of a contact after its first.
  Signal<Collider&> onStay;
  /// Also for a collider that was disabled, but not for one that is already gone.
  Signal<Collider&> onExit;

  /// The host calls it once a frame.
  static void SendContacts();

 protected:
  void OnDisabled() override;

 private:
  using Colliders = std::vector<Ref<Collider>>;

  Colliders FindTouching() const;

  Colliders touching;
};

}  // namespace kestrapine
