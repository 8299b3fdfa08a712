#pragma once

#include <string>

#include "platform/analytics/EventJournal.h"

namespace kestrapine::platform {

/// The analytics service. It records nothing until collection is switched on.
class Analytics {
 public:
  static void SetCollectionEnabled(bool enabled) { isCollecting = enabled; }

  static void LogEvent(const std::string& name, const EventParameters& parameters = {}) {
    if (isCollecting) EventJournal::Append("analytics", name, parameters);
  }
  static void SetUserProperty(const std::string& name, const std::string& value) {
    LogEvent("user_property", {{name, value}});
  }

 private:
  static inline bool isCollecting = false;
};

}  // namespace kestrapine::platform
