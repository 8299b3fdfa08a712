/*
 * Runs the components' hooks for each frame and carries out destruction that was asked for
 * earlier. Components that start running join `eachFrame`, get their first-frame hook, and from
 * then on `OnFrame`. Doomed nodes and components wait in their own lists until
 * `CompleteDestruction`, so they can still be reached during the frame.
 */
#include "engine/core/Lifecycle.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace kestrapine {
namespace {

std::vector<Ref<Component>> eachFrame;
std::vector<Ref<Node>> doomedNodes;
std::vector<Ref<Component>> doomedComponents;

}  // namespace

void Lifecycle::PutOnStage(Node& root) {
  root.isStage = true;
  root.Refresh();
}

void Lifecycle::Retire(Node& root) {
  root.doomed = true;
  root.active = false;
  root.Refresh();
  // The hooks run while the whole subtree still exists, and references are emptied only
  // afterwards, so that a hook can still use its neighbours.
  for (Component* component : root.GetAllInSubtree<Component>(Node::Search::InactiveToo)) {
    RunDestructionHook(*component);
  }
  Routines::DropFinished();
  root.EmptyReferences();
}

void Lifecycle::RunEachFrame(Component& component) {
  // The flag keeps a component that is switched off and on again within a frame from being listed
  // twice.
  if (!std::exchange(component.listedForFrames, true)) eachFrame.emplace_back(component);
}

void Lifecycle::RunFirstFrameHooks() {
  std::erase_if(eachFrame, [](const Ref<Component>& component) {
    // A component swept out loses its flag, so that enabling it later lists it again.
    if (component) component->listedForFrames = component->running;
    return !component || !component->running;
  });
  // By index, because the hooks add to the list.
  for (std::size_t i = 0; i < eachFrame.size(); ++i) RunFirstFrameHook(*eachFrame[i]);
}

void Lifecycle::RunFrameHooks() {
  // Components added by these hooks lie beyond `count`: they get their first-frame hook below and
  // `OnFrame` from the next frame on.
  const std::size_t count = eachFrame.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component& component = *eachFrame[i];
    if (!component.hadFirstFrame || !component.running || component.IsDoomed()) continue;
    LogExceptions([&component] { component.OnFrame(); });
  }
  // What was created just now is set up before it is first drawn.
  RunFirstFrameHooks();
}

void Lifecycle::RunFirstFrameHook(Component& component) {
  if (component.hadFirstFrame || !component.running || component.IsDoomed()) return;
  // Set before the hook, so that it runs once even if it throws.
  component.hadFirstFrame = true;
  LogExceptions([&component] { component.OnFirstFrame(); });
}

void Lifecycle::RunPauseHooks(const Node& root, bool paused) {
  for (Component* component : root.GetAllInSubtree<Component>()) {
    LogExceptions([component, paused] { component->OnPause(paused); });
  }
}

void Lifecycle::RunQuitHooks(const Node& root) {
  for (Component* component : root.GetAllInSubtree<Component>()) {
    LogExceptions([component] { component->OnQuit(); });
  }
}

void Lifecycle::DestroyLater(Node& node) {
  doomedNodes.emplace_back(node);
}

void Lifecycle::DestroyLater(Component& component) {
  doomedComponents.emplace_back(component);
}

void Lifecycle::CompleteDestruction() {
  // Hooks may doom more, so this repeats until both lists stay empty. `std::exchange` takes each
  // list out first, so that additions do not disturb the loop over it.
  while (!doomedComponents.empty() || !doomedNodes.empty()) {
    for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
      if (!component) continue;
      // Brings `OnDisabled` before `OnDestroyed` if the component was running.
      component->SetEnabled(false);
      RunDestructionHook(*component);
      Routines::DropFinished();
      std::erase_if(component->node->components,
                    [doomed = component.Get()](const auto& each) { return each.get() == doomed; });
    }
    for (const Ref<Node>& reference : std::exchange(doomedNodes, {})) {
      Node* node = reference.Get();
      if (!node) continue;
      Retire(*node);
      node->Detach().reset();
    }
  }
}

void Lifecycle::RunDestructionHook(Component& component) {
  // Clearing `created` limits the hook to components that had `OnCreated`, and to one run even if
  // the component and its node are both doomed.
  if (std::exchange(component.created, false)) LogExceptions([&component] { component.OnDestroyed(); });
  component.StopRoutines();
}

}  // namespace kestrapine
