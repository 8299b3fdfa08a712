#pragma once

#include <chrono>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace kestrapine {

using TimeSpan = std::chrono::microseconds;

/// What a calendar and a clock read, with no zone. The default is the minimum date, 1 January of year 1.
class DateTime {
 public:
  struct Fields {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  };

  DateTime() = default;

  /// `Time::WallClock` in the device's zone, and in UTC.
  static DateTime Now();
  static DateTime UtcNow();
  static DateTime Local(std::chrono::system_clock::time_point moment);
  static DateTime Utc(std::chrono::system_clock::time_point moment);
  /// Nothing for a day or time that does not exist, or a year outside 1 to 9999.
  static std::optional<DateTime> From(const Fields& fields);
  /// Reads "2024-03-14" or "03/14/2024", alone or followed by a blank or "T" and "09:26" or "09:26:53".
  static std::optional<DateTime> Parse(std::string_view text);

  Fields Split() const;
  /// The same day at midnight.
  DateTime Date() const;
  /// The moment at which the device's clock reads this.
  std::chrono::system_clock::time_point LocalMoment() const;

  /// "03/14/2024 09:26:53" on every device.
  std::string ToInvariantText() const;
  /// "2024-03-14".
  std::string ToIsoDate() const;

  DateTime operator+(TimeSpan span) const { return DateTime(sinceMinimum + span); }
  DateTime operator-(TimeSpan span) const { return DateTime(sinceMinimum - span); }
  TimeSpan operator-(DateTime other) const { return sinceMinimum - other.sinceMinimum; }
  auto operator<=>(const DateTime&) const = default;

 private:
  explicit DateTime(TimeSpan sinceMinimum) : sinceMinimum(sinceMinimum) {}

  TimeSpan sinceMinimum{0};
};

}  // namespace kestrapine
