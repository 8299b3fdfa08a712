#pragma once

namespace kestrapine {
class Node;
}

namespace kestrapine::Util {

class Pool;

/// Finds the pool that an instance came from. A template has at most one.
class PoolManager {
 public:
  static void Add(Pool& pool);
  static void Remove(const Pool& pool);

  /// Null, with a warning, for an instance that no pool has handed out.
  static Pool* GetPool(const Node& instance);
  /// At once without a time.
  static void Despawn(Node& instance, float time = 0);
};

}  // namespace kestrapine::Util
