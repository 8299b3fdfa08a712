/*
 * Prints each line through spdlog and also keeps it in memory, so that the program can ask later
 * what was logged. One mutex guards the counts and the remembered lines, and the readers hand out
 * copies rather than references into them.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <array>
#include <deque>
#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace kestrapine {
namespace {

constexpr std::size_t RememberedLines = 400;

struct Journal {
  std::mutex mutex;
  spdlog::logger printer{"", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
  std::deque<Log::Line> recent;
  std::array<int, 3> counts{};
};

/// Never destroyed, so that other statics can log while the process ends.
Journal& TheJournal() {
  static Journal* const journal = new Journal;
  return *journal;
}

// The table is indexed by the value of Log::Level, so its order must match that enum, and the size
// of counts must cover it too.
spdlog::level::level_enum PrinterLevel(Log::Level level) {
  constexpr std::array Levels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  return Levels[static_cast<int>(level)];
}

}  // namespace

void Log::Write(Level level, std::string text) {
  Journal& journal = TheJournal();
  const std::scoped_lock lock(journal.mutex);
  journal.printer.log(PrinterLevel(level), spdlog::string_view_t(text));
  ++journal.counts[static_cast<int>(level)];
  journal.recent.push_back({level, std::move(text)});
  // The 401st line drops the first, but counts still includes it.
  if (journal.recent.size() > RememberedLines) journal.recent.pop_front();
}

void Log::SetPrintedLevel(Level level) {
  TheJournal().printer.set_level(PrinterLevel(level));
}

int Log::Count(Level level) {
  const std::scoped_lock lock(TheJournal().mutex);
  return TheJournal().counts[static_cast<int>(level)];
}

std::vector<Log::Line> Log::Recent() {
  const std::scoped_lock lock(TheJournal().mutex);
  return {TheJournal().recent.begin(), TheJournal().recent.end()};
}

int Log::CountRecent(std::string_view text) {
  // Recent takes the lock itself, and the mutex is not recursive, so this must not hold it as
  // well.
  const std::vector<Line> lines = Recent();
  return std::count_if(lines.begin(), lines.end(),
                       [text](const Line& line) { return line.text.find(text) != std::string::npos; });
}

}  // namespace kestrapine
