#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace kestrapine::drive {

/// The words after a command's name, counted from 0. Whatever does not fit throws.
class Arguments {
 public:
  /// `forms` is the rest of the command's usage: "[N]" may be left out, "on|off" is one of those words,
  /// and "TEXT..." takes the rest of the line.
  Arguments(std::string_view forms, std::string_view text);

  bool Has(std::size_t index) const { return index < words.size(); }
  /// Empty for one that was left out.
  std::string Text(std::size_t index) const;
  double Number(std::size_t index, double least = -Largest, double most = Largest) const;
  int Integer(std::size_t index, int least = -Largest) const;
  /// This number and the next.
  Vec2 Point(std::size_t index) const { return {Number(index), Number(index + 1)}; }

  /// Removes the first word and the blank after it from the text.
  static std::string_view TakeWord(std::string_view& text);

 private:
  static constexpr int Largest = 100'000'000;

  std::vector<std::string> words;
};

}  // namespace kestrapine::drive
