#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace kestrapine {

/// One named value of an analytics event.
struct EventParam {
  using Value = std::variant<std::string, int, std::int64_t, double>;

  std::string name;
  Value value;

  std::string ValueText() const;
  std::string ToString() const;
};

}  // namespace kestrapine
