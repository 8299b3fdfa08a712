/*
 * Schedules local notifications for a given date through the platform layer, and cancels them all
 * together.
 */
#include "game/notices/AndroidNotification.h"

#include <limits>

#include "engine/core/Application.h"
#include "engine/core/DeviceFormat.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "platform/notifications/LocalNotifications.h"

namespace kestrapine {

void AndroidNotification::RemoveAllNotification() {
  platform::LocalNotifications::CancelAll();
}

void AndroidNotification::ScheduleNotification(DateTime fireDate, const std::string& title,
                                               const std::string& message) {
  // Read once, so that the check, the delay and the log agree on the same moment.
  const DateTime now = DateTime::Now();
  // A date that has passed is dropped with a log line. One equal to now still goes through, with a
  // delay of zero.
  if (fireDate < now)
    return Log::Info("RegisterRemindNotification delay.Ticks < 0, do not register notification");

  // The id is neither stored nor returned, so this class withdraws notifications only all at once,
  // through RemoveAllNotification.
  const int id = Random::Range(0, std::numeric_limits<int>::max());
  platform::LocalNotifications::Schedule(fireDate - now, {.id = id,
                                                          .title = title,
                                                          .text = message,
                                                          .sound = true,
                                                          .vibration = true,
                                                          .light = true,
                                                          .smallIconTint = purple,
                                                          .largeIcon = "app_icon"});
  // The details, message text included, are logged in debug mode only.
  if (!Application::IsDebug()) return;
  Log::Info("RegisterRemindNotification now: {}, nextNoti: {}, id: {}, message: {}",
            DeviceFormat::DateAndTime(now), DeviceFormat::DateAndTime(fireDate), id, message);
}

}  // namespace kestrapine
