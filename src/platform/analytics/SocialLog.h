#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "platform/analytics/EventJournal.h"

namespace kestrapine::platform {

/// The social network's log of app events. It has no screens, so it never hides the game.
class SocialLog {
 public:
  /// Completes in the next frame.
  static void Initialize(Callback<> onComplete);
  static bool IsInitialized() { return isInitialized; }

  /// The activation is an automatic event.
  static void ActivateApp();
  static void SetAutoLogAppEvents(bool enabled) { logsAutomatically = enabled; }
  static void LogAppEvent(const std::string& name, const EventParameters& parameters = {});

 private:
  static inline bool isInitialized = false;
  static inline bool logsAutomatically = true;
};

}  // namespace kestrapine::platform
