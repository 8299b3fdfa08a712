#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Callback.h"
#include "engine/core/Ease.h"
#include "engine/math/Math.h"

namespace kestrapine {

class Node;
struct TweenState;

/// A handle to a change over time. The change starts by itself and runs until it completes, is killed,
/// or its owner is destroyed; neither dropping the handle nor deactivating the owner stops it.
class Tween {
 public:
  static constexpr int Forever = -1;

  Tween() = default;

  /// Calls `apply` each frame with the eased progress, which ends at exactly 1.
  static Tween Run(const Object* owner, float duration, std::function<void(float)> apply);

  /// Moves a number, vector or colour from what `get` gives when the tween begins to `to`.
  template <class T, class Get, class Set>
  static Tween To(const Object* owner, Get get, Set set, T to, float duration) {
    return Run(owner, duration, [get, set, to, from = std::optional<T>()](float t) mutable {
      if (!from) from = get();
      set(t == 1 ? to : *from + (to - *from) * t);
    });
  }
  /// The same for a field of the owner.
  template <class T>
  static Tween To(const Object* owner, T& field, std::type_identity_t<T> to, float duration) {
    return To(
        owner, [&field] { return field; }, [&field](T value) { field = value; }, to, duration);
  }

  /// These are owned by the node.
  static Tween Move(Node& node, Vec3 position, float duration);
  static Tween Scale(Node& node, Vec3 localScale, float duration);
  /// To a world rotation, the shortest way.
  static Tween Rotate(Node& node, Quat rotation, float duration);

  static Tween After(const Object* owner, float seconds, std::function<void()> action);

  /// An empty sequence. A tween handed to it runs only as its step, and must not repeat for ever.
  static Tween Sequence(const Object* owner);
  Tween Append(const Tween& step) const;
  /// Starts together with the step appended last.
  Tween Join(const Tween& step) const;
  Tween AppendInterval(float seconds) const;

  /// `OutQuad` unless set. A sequence has no ease of its own.
  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  /// How often it plays in all, or `Forever`.
  Tween SetLoops(int loops) const;
  /// Ignores the time scale.
  Tween SetUnscaled() const;
  Tween OnComplete(Callback<> action) const;
  template <class Owner, class Function>
  Tween OnComplete(Owner* owner, Function function) const {
    return OnComplete(Callback<>(owner, std::move(function)));
  }

  bool IsActive() const;
  /// Leaves the value where it is and runs no completion action.
  void Kill() const;
  static void KillAll(const Object* owner);

  static void AdvanceAll();

 private:
  explicit Tween(std::weak_ptr<TweenState> state) : state(std::move(state)) {}

  Tween Change(const std::function<void(TweenState&)>& change) const;

  std::weak_ptr<TweenState> state;
};

}  // namespace kestrapine
