#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "engine/math/Color.h"

namespace kestrapine {

/// Plans the reminders. This base has no scheduler to hand them to.
class PlatformNotification {
 public:
  static constexpr Color purple{0.7f, 0, 0.7f, 1};

  virtual ~PlatformNotification() = default;

  /// Times of day, as "HH:mm:ss".
  void Init(std::string lunchAt, std::string eveningAt);
  void RegisterAllNotification();
  virtual void RemoveAllNotification() {}

 protected:
  /// `fireDate` is local, and may have passed.
  virtual void ScheduleNotification(DateTime /*fireDate*/, const std::string& /*title*/,
                                    const std::string& /*message*/) {}

 private:
  static std::string RemindTitle();
  /// Drawn anew each time.
  static std::string RemindMessage();
  void RegisterRemindNotification();

  std::string timeLunchAt = "12:30:00";
  std::string timeEveningAt = "19:30:00";
};

}  // namespace kestrapine
