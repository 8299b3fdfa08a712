#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>

#include "engine/core/Object.h"

namespace kestrapine {

/// A reference that owns nothing and reads as empty once its target is destroyed. `T` need only be
/// complete where the target is set or reached. Main thread only.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : anchor(target ? static_cast<const Object*>(target)->anchor : nullptr) {}
  Ref(T& target) : Ref(&target) {}
  template <class Derived>
  requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>) Ref(const Ref<Derived>& other)
      : anchor(other.anchor) {}

  /// This is how references inside a copied subtree come to point at the copies.
  Ref(const Ref& other) : anchor(other.anchor && other.anchor->copy ? other.anchor->copy : other.anchor) {}
  Ref(Ref&&) noexcept = default;
  Ref& operator=(const Ref& other) { return *this = Ref(other); }
  Ref& operator=(Ref&&) noexcept = default;

  T* Get() const { return static_cast<T*>(Target()); }
  explicit operator bool() const { return Target() != nullptr; }

  /// Following an empty reference throws, which ends the running hook with a logged error.
  T& operator*() const {
    if (!Target()) throw std::logic_error("Followed an empty reference to a " + ClassName(typeid(T)));
    return *Get();
  }
  T* operator->() const { return &**this; }

  bool operator==(const Ref& other) const { return Target() == other.Target(); }
  bool operator==(const T* other) const { return Get() == other; }
  bool operator==(std::nullptr_t) const { return Target() == nullptr; }

 private:
  template <class Other>
  friend class Ref;

  Object* Target() const { return anchor ? anchor->target : nullptr; }

  std::shared_ptr<Object::Anchor> anchor;
};

}  // namespace kestrapine
