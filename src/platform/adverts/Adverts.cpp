/*
 * Logs the app's id, and leaves `present` for the application to wire.
 */
#include "platform/adverts/Adverts.h"

#include "engine/core/Log.h"

namespace kestrapine::platform {

void Adverts::Start(const std::string& appId) {
  Log::Info("Adverts started for {}", appId);
}

}  // namespace kestrapine::platform
