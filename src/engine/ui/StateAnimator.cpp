/*
 * Maps state names to functions that build tweens, and keeps the handle of the running one so that
 * a new state can kill it first.
 */
#include "engine/ui/StateAnimator.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace kestrapine {

StateAnimator& StateAnimator::AddState(std::string name, Animation animation) {
  // Has to be read before the insertion, after which the map is never empty.
  const bool isFirst = animations.empty();
  animations[name] = std::move(animation);
  if (isFirst) {
    firstState = std::move(name);
    Restart();
  }
  return *this;
}

void StateAnimator::Play(const std::string& name) {
  const auto found = animations.find(name);
  if (found == animations.end()) {
    Log::Error("{} has no animation state \"{}\"", GetNode().Path(), name);
    return;
  }
  state = name;
  // The name is already stored, so `OnEnabled` will play it.
  if (!IsActiveAndEnabled()) return;
  playing.Kill();
  playing = found->second(GetNode());
}

// A copy's handle still leads to the original's tween.
void StateAnimator::OnCreated() {
  playing = {};
}

void StateAnimator::OnEnabled() {
  if (!animations.empty()) Play(state);
}

void StateAnimator::OnDisabled() {
  playing.Kill();
  // The next enabling begins with the first state unless `Play` picks another before then.
  state = firstState;
}

}  // namespace kestrapine
