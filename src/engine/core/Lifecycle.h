#pragma once

#include <memory>

namespace kestrapine {

class Component;
class Node;

/// Takes nodes and components through their hooks. For the engine's own use.
class Lifecycle {
 public:
  /// Makes a root live, which runs the creation hooks of its tree.
  static void PutOnStage(Node& root);
  /// Runs `OnDisabled` throughout the tree, then `OnDestroyed`, then empties every reference into it.
  static void Retire(Node& root);

  static void RunEachFrame(Component& component);
  static void RunFirstFrameHooks();
  static void RunFrameHooks();
  static void RunPauseHooks(const Node& root, bool paused);
  static void RunQuitHooks(const Node& root);

  static void DestroyLater(Node& node);
  static void DestroyLater(Component& component);
  static void CompleteDestruction();

 private:
  static void RunFirstFrameHook(Component& component);
  static void RunDestructionHook(Component& component);
};

}  // namespace kestrapine
