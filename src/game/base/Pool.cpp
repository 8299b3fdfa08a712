/*
 * Hands out copies of a template by moving them between two lists, `inactive` and `active`.
 * Spawning takes the front of `inactive`, or makes a copy when there is none, and despawning puts
 * the node at the back, so the one idle longest is reused first. The pool registers itself with
 * PoolManager on creation and leaves it on destruction.
 */
#include "game/base/Pool.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/base/PoolManager.h"

namespace kestrapine::Util {

void Pool::OnCreated() {
  if (!prefab) return Log::Warning("Prefab in pool empty! No Preload happening. Please check references.");
  PoolManager::Add(*this);
  while (TotalCount() < preLoad) MakeInstance();
}

void Pool::OnDestroyed() {
  PoolManager::Remove(*this);
}

void Pool::MakeInstance() {
  std::unique_ptr<Node> instance = prefab->Copy();
  // Numbered by the count before this copy joins the list: the first copy's name ends in "001",
  // the twelfth's in "012".
  instance->name += fmt::format("{:03}", TotalCount() + 1);
  instance->SetActive(false);
  inactive.emplace_back(GetNode().Adopt(std::move(instance)));
}

bool Pool::HasSpawned(const Node& instance) const {
  return std::find(active.begin(), active.end(), &instance) != active.end();
}

Node* Pool::Spawn(Vec3 position, Quat rotation) {
  if (inactive.empty()) {
    if (limit && std::ssize(active) >= maxCount) return nullptr;
    MakeInstance();
  }
  Node& instance = *active.emplace_back(inactive.front());
  inactive.pop_front();
  instance.SetPosition(position);
  instance.SetRotation(rotation);
  instance.SetActive(true);
  return &instance;
}

void Pool::Despawn(Node& instance) {
  if (!HasSpawned(instance)) {
    return Log::Warning("Can't despawn - Instance not found: {} in Pool {}", instance.name, GetNode().name);
  }
  // A user may have moved the node elsewhere while it was out, so it is brought back under the
  // pool.
  if (instance.Parent() != &GetNode()) instance.SetParent(GetNode());
  std::erase(active, &instance);
  inactive.emplace_back(instance);
  instance.SetActive(false);
}

void Pool::Despawn(Node& instance, float time) {
  Start(DespawnLater(instance, Time::Now() + time));
}

Routine Pool::DespawnLater(Ref<Node> instance, double due) {
  // Tested every frame and once more after the wait, so a node that is gone or already inactive is
  // not despawned.
  const auto isOut = [&instance] { return instance && instance->IsActive(); };
  while (isOut() && Time::Now() < due) co_await NextFrame();
  if (isOut()) Despawn(*instance);
}

}  // namespace kestrapine::Util
