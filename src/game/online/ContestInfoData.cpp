#include "game/online/ContestInfoData.h"

#include "engine/core/DeviceFormat.h"
#include "server/Timestamps.h"

namespace kestrapine {
namespace {

/// Keeps the deadline within what the clocks can count.
constexpr int MaxDays = 36'500;

std::optional<std::chrono::system_clock::time_point> ParseStart(const std::string& text) {
  if (const auto moment = server::ParseIso8601(text)) return *moment;
  if (const auto local = DeviceFormat::ParseDate(text)) return local->LocalMoment();
  return std::nullopt;
}

}  // namespace

Result<ContestInfoData> ContestInfoData::Create(const platform::Snapshot& snapshot) {
  const auto start = ParseStart(snapshot["startAt"].Text());
  if (!start) return Failure{"the contest's start is not a date"};
  ContestInfoData info;
  info.current = snapshot["current"].Int();
  info.days = std::clamp(snapshot["days"].Int(), 0, MaxDays);
  info.startAt = DateTime::Local(*start);
  // Added before the conversion, so that a change to or from summer time does not move the deadline.
  info.endAt = info.submitAt = DateTime::Local(*start + std::chrono::days(info.days));
  return info;
}

}  // namespace kestrapine
