#pragma once

#include "game/base/PersistentSingleton.h"
#include "game/notices/AndroidNotification.h"

namespace kestrapine {

/// Schedules the reminders when the game goes to the background, and cancels them when it returns.
class NotificationManager : public PersistentSingleton<NotificationManager> {
 protected:
  void OnFirstFrame() override;
  void OnPause(bool paused) override;

 private:
  AndroidNotification platform;
};

}  // namespace kestrapine
