#pragma once

#include <functional>
#include <utility>

#include "engine/core/Ref.h"

namespace kestrapine {

/// A function with an owner: calling it does nothing once the owner is destroyed, or when it is empty.
/// Written `{this, [this] { ... }}` or `{this, &Shop::Refresh}`.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}
  Callback(const Object* owner, std::function<void(Args...)> function)
      : owner(owner), function(std::move(function)) {}
  template <class Owner, class Method>
  requires std::is_member_function_pointer_v<Method> Callback(Owner* owner, Method method)
      : Callback(owner, [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); }) {}

  explicit operator bool() const { return owner && function; }
  bool IsOwnedBy(const Object* candidate) const { return owner == candidate; }

  void operator()(Args... args) const {
    if (!*this) return;
    // The copy lets the function replace this very callback.
    const auto held = function;
    held(std::forward<Args>(args)...);
  }

 private:
  Ref<const Object> owner;
  std::function<void(Args...)> function;
};

}  // namespace kestrapine
