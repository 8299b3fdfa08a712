/*
 * Converts between a count of microseconds since the minimum date and calendar fields, text or
 * system clock moments. `Parse` gathers fields and leaves their check to `From`, while `Split`
 * does the reverse for the text methods and `LocalMoment`. The value carries no zone, so only
 * `Local` and `LocalMoment` consult the device's.
 */
#include "engine/core/DateTime.h"

#include <cctype>
#include <ctime>

#include <fmt/core.h>

#include "engine/core/Time.h"

namespace kestrapine {

namespace {

using namespace std::chrono;

constexpr sys_days MinimumDay = year(1) / January / 1;
// The 719162 days from year 1 to 1970, which shift the system clock's epoch to this class's own.
constexpr TimeSpan EpochSinceMinimum = sys_days() - MinimumDay;
constexpr int LastYear = 9999;

/// Matches the start of the text against a pattern in which y, M, d, h, m and s stand for the digits of
/// their fields, and takes what matched off the text.
bool Take(std::string_view& text, std::string_view pattern, DateTime::Fields& fields) {
  // A letter's place here picks the entry in `values`, so both must keep the same order.
  constexpr std::string_view Letters = "yMdhms";
  if (text.size() < pattern.size()) return false;

  // Digits go into a copy, so a failed match leaves `fields` and `text` untouched for the next
  // pattern.
  DateTime::Fields read = fields;
  int* const values[] = {&read.year, &read.month, &read.day, &read.hour, &read.minute, &read.second};
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const std::size_t field = Letters.find(pattern[i]);
    if (field == Letters.npos) {
      if (text[i] != pattern[i]) return false;
      continue;
    }
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    // A repeated letter adds a digit to its field: "yyyy" on "2024" gives 2, 20, 202, 2024.
    const bool goesOn = i > 0 && pattern[i - 1] == pattern[i];
    *values[field] = (goesOn ? *values[field] * 10 : 0) + (text[i] - '0');
  }
  fields = read;
  text.remove_prefix(pattern.size());
  return true;
}

}  // namespace

DateTime DateTime::Now() {
  return Local(Time::WallClock());
}

DateTime DateTime::UtcNow() {
  return Utc(Time::WallClock());
}

DateTime DateTime::Local(system_clock::time_point moment) {
  const std::time_t time = system_clock::to_time_t(moment);
  std::tm local{};
  localtime_r(&time, &local);
  // The offset is the one in force at that moment, daylight saving included: at +9 hours, 00:30
  // UTC reads 09:30.
  return Utc(moment) + seconds(local.tm_gmtoff);
}

DateTime DateTime::Utc(system_clock::time_point moment) {
  return DateTime(EpochSinceMinimum + floor<TimeSpan>(moment.time_since_epoch()));
}

std::optional<DateTime> DateTime::From(const Fields& fields) {
  const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
  if (!within(fields.year, 1, LastYear) || !within(fields.month, 1, 12) || !within(fields.day, 1, 31) ||
      !within(fields.hour, 0, 23) || !within(fields.minute, 0, 59) || !within(fields.second, 0, 59)) {
    return std::nullopt;
  }
  const year_month_day date = year(fields.year) / fields.month / fields.day;
  // The range check lets 30 February through; this turns it away.
  if (!date.ok()) return std::nullopt;
  return DateTime(sys_days(date) - MinimumDay + hours(fields.hour) + minutes(fields.minute) +
                  seconds(fields.second));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  Fields fields;
  if (!Take(text, "yyyy-MM-dd", fields) && !Take(text, "MM/dd/yyyy", fields)) return std::nullopt;
  // The time and its seconds are optional, but leftovers fail the whole text: "2024-03-14 09:26:5"
  // leaves ":5". A date alone keeps the default of midnight.
  if (Take(text, " hh:mm", fields) || Take(text, "Thh:mm", fields)) Take(text, ":ss", fields);
  return text.empty() ? From(fields) : std::nullopt;
}

DateTime::Fields DateTime::Split() const {
  // `floor` rather than a cast, so that a value before the minimum date still falls on the right
  // day.
  const year_month_day date = MinimumDay + floor<days>(sinceMinimum);
  const hh_mm_ss time(*this - Date());
  return {.year = static_cast<int>(date.year()),
          .month = static_cast<int>(static_cast<unsigned>(date.month())),
          .day = static_cast<int>(static_cast<unsigned>(date.day())),
          .hour = static_cast<int>(time.hours().count()),
          .minute = static_cast<int>(time.minutes().count()),
          .second = static_cast<int>(time.seconds().count())};
}

DateTime DateTime::Date() const {
  return DateTime(floor<days>(sinceMinimum));
}

system_clock::time_point DateTime::LocalMoment() const {
  const Fields fields = Split();
  // `mktime` counts months from 0 and years from 1900, so March 2024 goes in as 2 and 124. With
  // `tm_isdst` at -1 it finds out itself whether daylight saving applies.
  std::tm local{.tm_sec = fields.second,
                .tm_min = fields.minute,
                .tm_hour = fields.hour,
                .tm_mday = fields.day,
                .tm_mon = fields.month - 1,
                .tm_year = fields.year - 1900,
                .tm_isdst = -1};
  // The system clock spans only a few centuries.
  constexpr std::time_t Limit = duration_cast<seconds>(system_clock::duration::max()).count() - 1;
  // Adds back the fraction of a second that `Split` drops. `Limit` stops a second short of the
  // clock's range to leave room for it.
  return system_clock::from_time_t(std::clamp(std::mktime(&local), -Limit, Limit)) +
         sinceMinimum % seconds(1);
}

std::string DateTime::ToInvariantText() const {
  const auto [year, month, day, hour, minute, second] = Split();
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", month, day, year, hour, minute, second);
}

std::string DateTime::ToIsoDate() const {
  const Fields fields = Split();
  return fmt::format("{:04}-{:02}-{:02}", fields.year, fields.month, fields.day);
}

}  // namespace kestrapine
