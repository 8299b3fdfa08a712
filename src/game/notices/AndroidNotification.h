#pragma once

#include "game/notices/PlatformNotification.h"

namespace kestrapine {

/// Hands the reminders to the platform's scheduler.
class AndroidNotification : public PlatformNotification {
 public:
  void RemoveAllNotification() override;

 protected:
  void ScheduleNotification(DateTime fireDate, const std::string& title, const std::string& message) override;
};

}  // namespace kestrapine
