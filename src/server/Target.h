#pragma once

#include <map>
#include <string>
#include <string_view>

namespace kestrapine::server {

/// A request's target, split and decoded.
struct Target {
  /// Throws a `Refusal` when the text is malformed.
  static Target Parse(std::string_view text);

  /// Left encoded: plain keys need no escapes, so a path that has one is refused by whoever parses it.
  std::string path;
  std::map<std::string, std::string> parameters;
};

}  // namespace kestrapine::server
