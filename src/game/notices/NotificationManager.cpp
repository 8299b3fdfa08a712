/*
 * Swaps the scheduled reminders at each pause and resume. Removing comes first in both cases, so
 * that repeated pauses do not pile up duplicates.
 */
#include "game/notices/NotificationManager.h"

#include "game/data/GameData.h"
#include "game/player/PlayData.h"

namespace kestrapine {

void NotificationManager::OnFirstFrame() {
  const GameData& settings = GameData::Instance();
  platform.Init(settings.NotificationTimeLunch, settings.NotificationTimeEvening);
}

void NotificationManager::OnPause(bool paused) {
  platform.RemoveAllNotification();
  if (paused && PlayData::IsLoaded() && PlayData::Data().useNotification) platform.RegisterAllNotification();
}

}  // namespace kestrapine
