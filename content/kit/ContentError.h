#pragma once

#include <stdexcept>

#include <fmt/core.h>

namespace kestrapine::content {

/// Content that breaks a rule. The message names the thing and the rule, for the person who must mend it.
class ContentError : public std::runtime_error {
 public:
  template <class... Arguments>
  explicit ContentError(fmt::format_string<Arguments...> format, Arguments&&... arguments)
      : std::runtime_error(fmt::format(format, std::forward<Arguments>(arguments)...)) {}
};

/// Throws a ContentError unless the rule holds.
template <class... Arguments>
void Require(bool rule, fmt::format_string<Arguments...> format, Arguments&&... arguments) {
  if (!rule) throw ContentError(format, std::forward<Arguments>(arguments)...);
}

}  // namespace kestrapine::content
