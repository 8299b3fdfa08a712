#pragma once

#include <string>
#include <variant>

namespace kestrapine {

struct Failure {
  std::string message;
  /// What the source of the failure calls it, such as an HTTP status; 0 when it has no number.
  int code = 0;
};

/// The value of work that has nothing to report but its success.
struct Done {};

/// A value, or why there is none.
template <class T = Done>
class Result {
 public:
  Result(T value) : outcome(std::in_place_index<0>, std::move(value)) {}
  Result(Failure failure) : outcome(std::in_place_index<1>, std::move(failure)) {}

  explicit operator bool() const { return outcome.index() == 0; }
  const T& operator*() const { return std::get<0>(outcome); }
  const T* operator->() const { return &**this; }
  const Failure& Error() const { return std::get<1>(outcome); }

 private:
  std::variant<T, Failure> outcome;
};

}  // namespace kestrapine
