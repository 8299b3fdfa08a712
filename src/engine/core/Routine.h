#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace kestrapine {

class Component;
struct RoutineRun;

/// A timed sequence written top to bottom. It does nothing until `Component::Start` runs it or another
/// routine awaits it, so it takes its parameters by value and is never a capturing lambda.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Coroutine = std::coroutine_handle<promise_type>;

  struct ReturnToCaller {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Coroutine finished) const noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    RoutineRun* run = nullptr;
    Coroutine caller;
    std::exception_ptr exception;

    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { exception = std::current_exception(); }
  };

  Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}
  ~Routine();

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(Coroutine caller) const;
  void await_resume() const;

 private:
  friend class Routines;

  explicit Routine(Coroutine coroutine) : coroutine(coroutine) {}

  Coroutine coroutine;
};

/// A started routine. Dropping the handle leaves it running; awaiting it waits for its end.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run(std::move(run)) {}

  bool IsRunning() const;
  /// A routine that stops itself goes on up to its next wait.
  void Stop() const;

  bool await_ready() const { return !IsRunning(); }
  void await_suspend(Routine::Coroutine waiting) const;
  void await_resume() const {}

 private:
  std::weak_ptr<RoutineRun> run;
};

/// What a routine awaits; made by the functions below.
class [[nodiscard]] Wait {
 public:
  enum class Moment { NextFrame, EndOfFrame };

  explicit Wait(Moment moment, std::function<bool()> condition = nullptr, bool isOver = false)
      : moment(moment), condition(std::move(condition)), isOver(isOver) {}

  bool await_ready() const { return isOver; }
  void await_suspend(Routine::Coroutine waiting);
  void await_resume() const {}

 private:
  Moment moment;
  std::function<bool()> condition;
  bool isOver;
};

Wait NextFrame();
/// After this frame has been drawn.
Wait EndOfFrame();
/// Scaled game time; at least one frame.
Wait Seconds(double seconds);

/// Looks at once, and then once a frame. Written inside the wait, a condition captures nothing but `this`
/// and references; one that owns what it captures is named first (see ARCHITECTURE.md).
template <class Condition>
Wait Until(Condition&& condition) {
  std::function<bool()> function(std::forward<Condition>(condition));
  const bool holds = function();
  return Wait(Wait::Moment::NextFrame, std::move(function), holds);
}

/// Keeps and resumes the started routines.
class Routines {
 public:
  static RoutineHandle Start(Component& owner, Routine routine);
  static void StopAll(const Component& owner);
  static void Resume(Wait::Moment moment);
  /// Frees the routines that have ended or were stopped. Never called from inside one.
  static void DropFinished();

 private:
  static void Continue(RoutineRun& run);
};

}  // namespace kestrapine
