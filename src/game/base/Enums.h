#pragma once

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>
#include <vector>

namespace kestrapine {

template <class T>
struct EnumMember {
  T value;
  std::string_view name;
};

/// For an enumeration that lists its members in a function `MembersOf(T)` declared beside it, which
/// returns a range of `EnumMember<T>`.
class Enums {
 public:
  /// In ascending order of their unsigned values.
  template <class T>
  static std::vector<T> Get() {
    std::vector<T> values;
    for (const EnumMember<T>& member : MembersOf(T{})) values.push_back(member.value);
    std::sort(values.begin(), values.end(),
              [](T a, T b) { return static_cast<unsigned>(a) < static_cast<unsigned>(b); });
    return values;
  }

  /// Empty for a value that is no member.
  template <class T>
  static std::string_view Name(T value) {
    for (const EnumMember<T>& member : MembersOf(T{})) {
      if (member.value == value) return member.name;
    }
    return {};
  }

  template <class T>
  static std::optional<T> Parse(std::string_view name) {
    for (const EnumMember<T>& member : MembersOf(T{})) {
      if (member.name == name) return member.value;
    }
    return std::nullopt;
  }

  template <class T>
  static std::optional<T> ParseIgnoringCase(std::string_view name) {
    const auto alike = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    for (const EnumMember<T>& member : MembersOf(T{})) {
      if (std::equal(name.begin(), name.end(), member.name.begin(), member.name.end(), alike))
        return member.value;
    }
    return std::nullopt;
  }
};

}  // namespace kestrapine
