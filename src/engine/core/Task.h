#pragma once

#include <memory>
#include <optional>

#include "engine/core/MainThread.h"
#include "engine/core/Result.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"

namespace kestrapine {

/// Work that ends later, perhaps on another thread, and is continued on the main thread. Copies share
/// one outcome. A routine waits for it with `const Result<T> result = co_await task;`.
template <class T = Done>
class Task {
 public:
  /// The only operation that any thread may call. The outcome arrives at the start of the next frame;
  /// of several, the first counts.
  void Finish(Result<T> result) const {
    MainThread::Post([state = state, result = std::move(result)]() mutable {
      if (state->result) return;
      state->result.emplace(std::move(result));
      state->finished.Emit(*state->result);
      state->finished.Clear();
    });
  }

  bool IsFinished() const { return state->result.has_value(); }

  /// Calls `function(const Result<T>&)` unless the owner is gone by then; at once when already finished.
  template <class Owner, class Function>
  void Then(Owner* owner, Function function) const {
    const Callback<const Result<T>&> continuation(owner, std::move(function));
    if (IsFinished()) {
      continuation(*state->result);
    } else {
      state->finished.Connect(continuation);
    }
  }

  bool await_ready() const { return IsFinished(); }
  void await_suspend(Routine::Coroutine waiting) const {
    Until([state = state] { return state->result.has_value(); }).await_suspend(waiting);
  }
  Result<T> await_resume() const { return *state->result; }

 private:
  struct State {
    std::optional<Result<T>> result;
    Signal<const Result<T>&> finished;
  };

  std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace kestrapine
