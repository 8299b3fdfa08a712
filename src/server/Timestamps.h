#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace kestrapine::server {

using Time = std::chrono::sys_time<std::chrono::milliseconds>;

Time SystemTime();

/// Formats in UTC by a strftime pattern.
std::string FormatUtc(Time time, const char* pattern);

/// "2026-03-14T09:00:00+00:00"
std::string FormatIso8601(Time time);

/// Takes a date and time with "Z" or an offset; a fraction of a second is dropped.
std::optional<Time> ParseIso8601(const std::string& text);

/// Milliseconds since 1970 in decimal, as the store keeps times.
std::string ToStored(Time time);

}  // namespace kestrapine::server
