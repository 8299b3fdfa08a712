/*
 * Keeps one list of pools for the whole process and finds an instance's pool by asking each in
 * turn. The list holds plain pointers, so a pool must be removed before it dies, which its
 * destruction hook does.
 */
#include "game/base/PoolManager.h"

#include "engine/core/Log.h"
#include "game/base/Pool.h"

namespace kestrapine::Util {
namespace {

std::vector<Pool*> pools;

}  // namespace

void PoolManager::Add(Pool& pool) {
  // Templates are compared by pointer, and the first pool registered for one stays.
  for (const Pool* known : pools) {
    if (known->prefab != pool.prefab) continue;
    return Log::Error("Pool with prefab {} has already been added to Pools Dictionary.", pool.prefab->name);
  }
  pools.push_back(&pool);
}

void PoolManager::Remove(const Pool& pool) {
  std::erase(pools, &pool);
}

Pool* PoolManager::GetPool(const Node& instance) {
  for (Pool* pool : pools) {
    if (pool->HasSpawned(instance)) return pool;
  }
  Log::Warning("PoolManager couldn't find Pool for instance: {}", instance.name);
  return nullptr;
}

void PoolManager::Despawn(Node& instance, float time) {
  // A time of zero or less returns the instance at once. Without a pool nothing happens beyond the
  // warning from `GetPool`.
  if (Pool* pool = GetPool(instance)) time > 0 ? pool->Despawn(instance, time) : pool->Despawn(instance);
}

}  // namespace kestrapine::Util
