#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Tween.h"

namespace kestrapine {

/// Named animations of a node, one at a time. Enabling it plays the first state that was added;
/// disabling it stops the animation where it is.
class StateAnimator final : public Component {
 public:
  /// Sets the starting pose and returns the tween or sequence to play. It is copied with the node, so it
  /// finds what it moves from the node that it is given and captures none.
  using Animation = std::function<Tween(Node&)>;

  StateAnimator& AddState(std::string name, Animation animation);

  /// Plays a state from its start: at once, or when the animator is next enabled.
  void Play(const std::string& name);
  /// Plays the first state from its start.
  void Restart() { Play(firstState); }
  /// A state stays the present one after its animation has ended.
  bool IsIn(const std::string& name) const { return state == name; }

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  std::map<std::string, Animation> animations;
  std::string firstState;
  std::string state;
  Tween playing;
};

}  // namespace kestrapine
