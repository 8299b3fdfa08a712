/*
 * Converts times in milliseconds to and from text by way of the C library's calendar functions,
 * which work in whole seconds.
 */
#include "server/Timestamps.h"

#include <cctype>
#include <ctime>

namespace kestrapine::server {

using namespace std::chrono;

Time SystemTime() {
  return floor<milliseconds>(system_clock::now());
}

std::string FormatUtc(Time time, const char* pattern) {
  // `floor` rounds down before 1970 too: -1 ms becomes -1 s, where a plain division would give 0.
  const std::time_t whole = floor<seconds>(time).time_since_epoch().count();
  std::tm fields{};
  gmtime_r(&whole, &fields);
  char text[64];
  // A result that does not fit the buffer makes `strftime` return 0, and so gives an empty string.
  return {text, std::strftime(text, sizeof text, pattern, &fields)};
}

std::string FormatIso8601(Time time) {
  return FormatUtc(time, "%Y-%m-%dT%H:%M:%S+00:00");
}

std::optional<Time> ParseIso8601(const std::string& text) {
  std::tm fields{};
  const char* rest = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &fields);
  if (!rest) return std::nullopt;
  if (*rest == '.') {
    do ++rest;
    while (std::isdigit(static_cast<unsigned char>(*rest)));
  }
  rest = strptime(rest, "%z", &fields);
  if (!rest || *rest) return std::nullopt;
  // Read before `timegm`, which takes the fields as UTC and may overwrite the offset.
  // "09:00:00+02:00" becomes 07:00:00 UTC.
  const seconds offset(fields.tm_gmtoff);
  return Time(seconds(timegm(&fields)) - offset);
}

std::string ToStored(Time time) {
  return std::to_string(time.time_since_epoch().count());
}

}  // namespace kestrapine::server
