/*
 * Journals the start of the application with its app id, provided that a developer key is given;
 * without one it only logs a warning.
 */
#include "platform/analytics/Attribution.h"

#include "engine/core/Log.h"
#include "platform/analytics/EventJournal.h"

namespace kestrapine::platform {

void Attribution::Start(const std::string& developerKey, const std::string& appId) {
  if (developerKey.empty()) return Log::Warning("Attribution has no developer key, and stays off");
  EventJournal::Append("attribution", "start", {{"appId", appId}});
}

}  // namespace kestrapine::platform
