#pragma once

#include <string>
#include <vector>

#include "game/base/PersistentSingleton.h"
#include "game/services/EventParam.h"

namespace kestrapine {

struct RewardBoxData;

/// Reports usage events to the analytics service and the social log. Only release builds send, and only
/// after `Initialize`.
class AnalyticsManager : public PersistentSingleton<AnalyticsManager> {
 public:
  /// The service's standard events.
  static constexpr const char* EventEarnVirtualCurrency = "earn_virtual_currency";
  static constexpr const char* EventSpendVirtualCurrency = "spend_virtual_currency";
  static constexpr const char* EventTutorialBegin = "tutorial_begin";
  static constexpr const char* EventTutorialComplete = "tutorial_complete";

  static inline bool Initialized = false;
  static inline bool IsLogEnabled = false;
  static inline bool showDebugLog = false;

  void Initialize();

  static void LogEvent(const std::string& eventName);
  static void LogEvent(const std::string& eventName, const std::string& paramName,
                       const EventParam::Value& paramValue);
  /// This and the next send an `int` as its text, and only a 64-bit integer as a number.
  static void LogEvent(const std::string& eventName, const std::vector<EventParam>& eventParams);
  /// Of parameters with the same name the last counts.
  static void LogEventCustom(const std::string& eventName, const std::vector<EventParam>& eventParams = {});

  static void LogReward(const RewardBoxData& reward);
  static void LogGemsSpent(const std::string& itemName, int price);
};

}  // namespace kestrapine
