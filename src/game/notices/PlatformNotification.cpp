/*
 * Works out when the reminders fall due and what they say, and hands each to the virtual
 * ScheduleNotification. Each day in RemindDays gets one at lunch and one in the evening.
 */
#include "game/notices/PlatformNotification.h"

#include <array>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/data/GameData.h"
#include "game/text/Locale.h"

namespace kestrapine {
namespace {

constexpr int MessageCount = 3;
/// In the order of `HostKind`.
constexpr std::array HostNames{"Android", "iOS", "Editor"};

}  // namespace

void PlatformNotification::Init(std::string lunchAt, std::string eveningAt) {
  timeLunchAt = std::move(lunchAt);
  timeEveningAt = std::move(eveningAt);
}

void PlatformNotification::RegisterAllNotification() {
  // The call to at throws for a host without a name, so a new HostKind needs one in HostNames.
  Log::Info("base RegisterAllNotification on {}",
            HostNames.at(static_cast<std::size_t>(Application::Settings().host)));
  RegisterRemindNotification();
}

std::string PlatformNotification::RemindTitle() {
  return Locale::Get("notification.remind.title");
}

std::string PlatformNotification::RemindMessage() {
  return Locale::Get(fmt::format("notification.remind.msg{:02}", Random::Range(1, MessageCount + 1)));
}

void PlatformNotification::RegisterRemindNotification() {
  const DateTime now = DateTime::Now();
  for (const int day : GameData::Instance().RemindDays) {
    // Day 1 is today and day 3 the day after tomorrow.
    const std::string date = (now + std::chrono::days(day - 1)).ToIsoDate();
    for (const std::string& time : {timeLunchAt, timeEveningAt}) {
      const std::optional<DateTime> fireDate = DateTime::Parse(date + " " + time);
      // A bad time ends the whole registration, since it would fail on every day; reminders
      // already scheduled stay.
      if (!fireDate) return Log::Error("The reminder time \"{}\" is no time of day", time);
      ScheduleNotification(*fireDate, RemindTitle(), RemindMessage());
    }
  }
}

}  // namespace kestrapine
