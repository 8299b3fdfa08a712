#pragma once

#include <string_view>

namespace kestrapine::drive {

/// Whether an interface path ends in these whole names. A name without a number stands for all its
/// namesakes: "cell/icon" ends "list/cell#2/icon".
inline bool PathEndsIn(std::string_view path, std::string_view ending) {
  const auto takeLastName = [](std::string_view& names) {
    const std::size_t slash = names.rfind('/');
    const std::string_view name = names.substr(slash + 1);
    names = names.substr(0, slash == names.npos ? 0 : slash);
    return name;
  };
  while (!ending.empty()) {
    const std::string_view name = takeLastName(path);
    const std::string_view wanted = takeLastName(ending);
    if (name != wanted && name.substr(0, name.rfind('#')) != wanted) return false;
  }
  return true;
}

}  // namespace kestrapine::drive
