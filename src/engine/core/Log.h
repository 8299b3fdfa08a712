#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace kestrapine {

/// Writes to standard error, from any thread.
class Log {
 public:
  enum class Level { Info, Warning, Error };

  struct Line {
    Level level;
    std::string text;
  };

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  static void Write(Level level, std::string text);

  /// Lines below this level are still counted and remembered, but not printed.
  static void SetPrintedLevel(Level level);

  /// Lines of that level since the process started.
  static int Count(Level level);
  /// The last few hundred lines, oldest first.
  static std::vector<Line> Recent();
  /// How many of the recent lines contain the text.
  static int CountRecent(std::string_view text);
};

/// Runs game code so that an exception ends only that piece of work, with a logged error.
template <class Work>
void LogExceptions(Work&& work) {
  try {
    work();
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
  }
}

}  // namespace kestrapine
