#pragma once

#include <memory>
#include <vector>

#include "engine/core/Callback.h"

namespace kestrapine {

/// Calls its listeners in the order they connected; each is dropped with its owner. It may be changed
/// while it fires: a listener added then waits for the next time, and one removed is not called.
///
/// A copy has no listeners, so a component that is copied with its node connects in `OnCreated`.
template <class... Args>
class Signal {
 public:
  Signal() = default;
  Signal(const Signal&) {}
  Signal& operator=(const Signal&) = delete;

  /// An empty callback is ignored.
  void Connect(Callback<Args...> listener) {
    std::erase_if(listeners, [](const auto& each) { return !*each; });
    if (listener) listeners.push_back(std::make_shared<Callback<Args...>>(std::move(listener)));
  }
  template <class Owner, class Function>
  void Connect(Owner* owner, Function function) {
    Connect(Callback<Args...>(owner, std::move(function)));
  }

  /// Makes this the only listener.
  template <class Owner, class Function>
  void Set(Owner* owner, Function function) {
    Clear();
    Connect(owner, std::move(function));
  }

  void Disconnect(const Object* owner) {
    for (const auto& listener : listeners) {
      if (listener->IsOwnedBy(owner)) *listener = nullptr;
    }
  }

  void Clear() {
    for (const auto& listener : listeners) *listener = nullptr;
    listeners.clear();
  }

  void Emit(Args... args) const {
    for (const auto& listener : std::vector(listeners)) (*listener)(args...);
  }

 private:
  std::vector<std::shared_ptr<Callback<Args...>>> listeners;
};

}  // namespace kestrapine
