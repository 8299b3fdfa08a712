/*
 * Works out which colliders reach into each enabled volume and tells listeners what changed since
 * the last call. `SendContacts` replaces every volume's list and notes the differences before it
 * emits a signal, so listeners already find all the lists up to date.
 */
#include "engine/physics/TriggerVolume.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/physics/Collider.h"

namespace kestrapine {
namespace {

// One signal still to be sent. The member pointer says which of the volume's signals it is.
struct Notice {
  Ref<TriggerVolume> volume;
  Signal<Collider&> TriggerVolume::*signal;
  Ref<Collider> collider;
};

bool Holds(const std::vector<Ref<Collider>>& colliders, const Ref<Collider>& collider) {
  return std::find(colliders.begin(), colliders.end(), collider) != colliders.end();
}

void Send(const std::vector<Notice>& notices) {
  for (const Notice& notice : notices) {
    // An earlier listener in the same round may have destroyed either one.
    if (!notice.volume || !notice.collider) continue;
    LogExceptions([&] { (*notice.volume.*notice.signal).Emit(*notice.collider); });
  }
}

}  // namespace

void TriggerVolume::SendContacts() {
  // Gathered first, because a listener may enable or disable volumes and colliders.
  std::vector<Notice> exits;
  std::vector<Notice> contacts;
  for (TriggerVolume* volume : Enabled()) {
    // The new list is complete before the old one moves out into `before`.
    const Colliders before = std::exchange(volume->touching, volume->FindTouching());
    for (const Ref<Collider>& collider : before) {
      if (!Holds(volume->touching, collider)) exits.push_back({volume, &TriggerVolume::onExit, collider});
    }
    for (const Ref<Collider>& collider : volume->touching) {
      contacts.push_back(
          {volume, Holds(before, collider) ? &TriggerVolume::onStay : &TriggerVolume::onEnter, collider});
    }
  }
  Send(exits);
  Send(contacts);
}

// Clearing sends no exits. Once enabled again, the volume reports whatever it still touches as
// entering.
void TriggerVolume::OnDisabled() {
  Listed::OnDisabled();
  touching.clear();
}

TriggerVolume::Colliders TriggerVolume::FindTouching() const {
  const Mat4& toWorld = GetNode().WorldMatrix();
  // A volume scaled flat, such as by (1, 0, 1), has no inverse and touches nothing.
  if (glm::determinant(toWorld) == 0) return {};
  const Mat4 toCube = glm::inverse(toWorld);
  // A coarse box in world space, which spares far meshes the exact test.
  const Bounds reach = Bounds::Around(Vec3(0), Vec3(1)).Transformed(toWorld);
  const auto isNear = [&](const Bounds& box) { return box.Overlaps(reach); };
  const auto touches = [&](const Triangle& triangle) {
    // In the volume's own space even a turned or stretched volume is the plain unit cube.
    return triangle.Transformed(toCube).TouchesUnitCube();
  };

  Colliders found;
  for (Collider* collider : Collider::Enabled()) {
    const std::vector<Triangle> triangles = collider->TrianglesNear(isNear);
    // Only surfaces count: a volume wholly inside a closed mesh, clear of its triangles, does not
    // touch it.
    if (std::any_of(triangles.begin(), triangles.end(), touches)) found.emplace_back(collider);
  }
  return found;
}

}  // namespace kestrapine
