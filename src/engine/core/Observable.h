#pragma once

#include "engine/core/Signal.h"

namespace kestrapine {

/// A value that tells its subscribers when it changes.
template <class T>
class Observable {
 public:
  explicit Observable(T initial = {}) : value(std::move(initial)) {}

  const T& Get() const { return value; }

  void Set(T newValue) {
    if (newValue == value) return;
    value = std::move(newValue);
    changed.Emit(value);
  }

  /// The listener hears the present value at once, and every change for as long as its owner lives.
  template <class Owner, class Function>
  void Subscribe(Owner* owner, Function function) {
    const Callback<const T&> listener(owner, std::move(function));
    changed.Connect(listener);
    listener(value);
  }

 private:
  T value;
  Signal<const T&> changed;
};

}  // namespace kestrapine
