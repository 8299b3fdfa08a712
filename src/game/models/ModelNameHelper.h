#pragma once

#include <string>
#include <string_view>

namespace kestrapine {

struct ModelNameHelper {
  /// The item's name: without its look tag, and cut before the first blank.
  static std::string GetName(std::string name);
  /// "A" or "a" for 1.
  static std::string Number2SAlphabet(int number, bool isCaps);

  static bool Contains(std::string_view name, std::string_view tag) { return name.find(tag) != name.npos; }
  static std::string LowerCased(std::string name);
};

}  // namespace kestrapine
