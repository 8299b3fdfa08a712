#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/core/Node.h"

namespace kestrapine::Util {

/// Keeps copies of one template under its node, to hand them out again and again.
class Pool : public Component {
 public:
  std::shared_ptr<const Node> prefab;
  /// How many are made in advance.
  int preLoad = 0;
  /// With `limit`, no more than `maxCount` are out at once.
  bool limit = false;
  int maxCount = 0;

  int TotalCount() const { return active.size() + inactive.size(); }
  bool HasSpawned(const Node& instance) const;

  /// Null when the limit is reached.
  Node* Spawn(Vec3 position, Quat rotation);
  void Despawn(Node& instance);
  /// Leaves alone an instance that has been returned by then.
  void Despawn(Node& instance, float time);

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  void MakeInstance();
  Routine DespawnLater(Ref<Node> instance, double due);

  std::vector<Ref<Node>> active;
  /// Oldest first.
  std::deque<Ref<Node>> inactive;
};

}  // namespace kestrapine::Util
