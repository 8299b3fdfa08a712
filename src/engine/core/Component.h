#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace kestrapine {

class Node;

/// A behaviour of a node, made by `Node::Add`. Copying a node copies its components with their copy
/// constructors, so a component holds other nodes and components by `Ref`, never by pointer.
class Component : public Object {
 public:
  Component() = default;
  /// The copy keeps the enabled switch and starts its life afresh.
  Component(const Component& original)
      : Object(original), copier(original.copier), enabled(original.enabled) {}

  /// Not yet there in the constructor.
  Node& GetNode() const { return *node; }

  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool value);
  /// Enabled, on a node that is active in the hierarchy.
  bool IsActiveAndEnabled() const;

  /// Removes the component at the end of the frame.
  void Destroy();

  /// Runs the routine up to its first wait. It ends for good when the node is deactivated or this
  /// component destroyed, and goes on while the component is merely disabled.
  RoutineHandle Start(Routine routine);
  void StopRoutines();

 protected:
  /// Once, when the node is first active in the hierarchy, even if the component is disabled.
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  /// Once, before the first `OnFrame`.
  virtual void OnFirstFrame() {}
  virtual void OnFrame() {}
  virtual void OnDisabled() {}
  /// Only after `OnCreated`. References to what is destroyed along with it still hold.
  virtual void OnDestroyed() {}
  /// These two reach every active node: the scene's first, then those kept across scenes.
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}

 private:
  friend class Node;
  friend class Lifecycle;

  /// Runs the hooks that bring the component in line with its switches. Safe to re-enter.
  void Reconcile();
  bool IsDoomed() const;

  Node* node = nullptr;
  std::unique_ptr<Component> (*copier)(const Component&) = nullptr;
  bool enabled = true;
  bool created = false;
  /// Between `OnEnabled` and `OnDisabled`.
  bool running = false;
  bool hadFirstFrame = false;
  bool listedForFrames = false;
  bool startedRoutines = false;
  bool doomed = false;
};

}  // namespace kestrapine
