/*
 * Turns the enabled switch and the node's activity into lifecycle hooks, which `Reconcile` runs
 * when the two call for a change. Destruction and routines are handed on to `Lifecycle` and
 * `Routines`.
 */
#include "engine/core/Component.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace kestrapine {

void Component::SetEnabled(bool value) {
  enabled = value;
  // Before creation the switch is only stored, so `OnCreated` still waits for an active node.
  if (created) Reconcile();
}

bool Component::IsActiveAndEnabled() const {
  return enabled && node->IsActiveInHierarchy();
}

void Component::Destroy() {
  if (!std::exchange(doomed, true)) Lifecycle::DestroyLater(*this);
}

RoutineHandle Component::Start(Routine routine) {
  startedRoutines = true;
  return Routines::Start(*this, std::move(routine));
}

void Component::StopRoutines() {
  if (std::exchange(startedRoutines, false)) Routines::StopAll(*this);
}

void Component::Reconcile() {
  if (!node->IsActiveInHierarchy()) {
    StopRoutines();
  } else if (!std::exchange(created, true)) {
    LogExceptions([this] { OnCreated(); });
  }
  if (running == IsActiveAndEnabled()) return;
  // Flipped before the hook runs, so that a hook that re-enters finds the new state and does not
  // run twice.
  running = !running;
  if (running) Lifecycle::RunEachFrame(*this);
  LogExceptions([this] { running ? OnEnabled() : OnDisabled(); });
}

bool Component::IsDoomed() const {
  return doomed || node->IsBeingDestroyed();
}

}  // namespace kestrapine
