/*
 * Passes app events on to the journal once the posted initialization has run; events logged before
 * that are dropped.
 */
#include "platform/analytics/SocialLog.h"

#include "engine/core/MainThread.h"

namespace kestrapine::platform {

void SocialLog::Initialize(Callback<> onComplete) {
  MainThread::Post([onComplete] {
    // Set before the callback runs, so that onComplete can already log events.
    isInitialized = true;
    onComplete();
  });
}

void SocialLog::ActivateApp() {
  if (logsAutomatically) LogAppEvent("activate_app");
}

void SocialLog::LogAppEvent(const std::string& name, const EventParameters& parameters) {
  if (isInitialized) EventJournal::Append("social", name, parameters);
}

}  // namespace kestrapine::platform
