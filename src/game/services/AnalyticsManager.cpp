/*
 * Passes game events to the analytics service and, once that is initialized, to the social log.
 * The `LogEvent` forms, `LogEventCustom` and the currency helpers all end in `Send`, which drops
 * the event while logging is disabled. They differ in what they print and in whether whole numbers
 * travel as numbers or as text. `Initialize` turns sending off in debug runs.
 */
#include "game/services/AnalyticsManager.h"

#include "engine/core/Application.h"
#include "game/data/RewardBoxData.h"
#include "game/services/AdsSettings.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/Attribution.h"
#include "platform/analytics/SocialLog.h"

namespace kestrapine {

namespace {

using platform::EventParameters;

// Concerns `int` values alone; other types pass through unchanged.
enum class Ints { AsNumbers, AsText };

EventParameters Typed(const std::vector<EventParam>& eventParams, Ints ints) {
  EventParameters parameters;
  for (const EventParam& param : eventParams) {
    // A parameter "value" of 30 leaves here as the text "30" with `AsText`, and as the number 30
    // otherwise.
    if (ints == Ints::AsText && std::holds_alternative<int>(param.value)) {
      parameters.push_back({param.name, param.ValueText()});
    } else {
      std::visit([&](const auto& value) { parameters.push_back({param.name, value}); }, param.value);
    }
  }
  return parameters;
}

std::vector<EventParam> GatheredByName(const std::vector<EventParam>& eventParams) {
  OrderedMap<EventParam::Value> values;
  // A repeated name keeps its last value: a=1, b=2, a=3 becomes a=3, b=2.
  for (const EventParam& param : eventParams) values[param.name] = param.value;
  std::vector<EventParam> gathered;
  for (const auto& [name, value] : values) gathered.push_back({name, value});
  return gathered;
}

void Send(const std::string& eventName, const std::vector<EventParam>& eventParams, Ints ints) {
  if (!AnalyticsManager::IsLogEnabled) return;
  platform::Analytics::LogEvent(eventName, Typed(eventParams, ints));
  if (platform::SocialLog::IsInitialized()) {
    // The social log gets one value for each name, with numbers kept as numbers, whatever the
    // caller chose for the first service.
    platform::SocialLog::LogAppEvent(eventName, Typed(GatheredByName(eventParams), Ints::AsNumbers));
  }
}

void LogCurrency(const std::string& eventName, const std::string& itemName, std::string_view currency,
                 int value) {
  // Uses the list form of `LogEvent`, so the amount reaches the analytics service as text.
  AnalyticsManager::LogEvent(
      eventName,
      {{"item_name", itemName}, {"virtual_currency_name", std::string(currency)}, {"value", value}});
}

}  // namespace

void AnalyticsManager::Initialize() {
  if (Initialized) return;
  IsLogEnabled = !Application::IsDebug();
  if (!IsLogEnabled) {
    Log::Warning("AnalyticsManager.Initialize(): will not send logevents.");
    // With sending off, the two short forms of `LogEvent` still print their events, so they can be
    // followed in the log.
    showDebugLog = true;
  }
  platform::Analytics::SetCollectionEnabled(IsLogEnabled);
  // Attribution starts in debug runs as well, since it does not depend on `IsLogEnabled`.
  platform::Attribution::Start(AdsSettings::Instance().attributionDevKey, Application::Settings().identifier);
  Log::Info("AnalyticsManager Init");
  Initialized = true;
}

void AnalyticsManager::LogEvent(const std::string& eventName) {
  if (showDebugLog) Log::Info("LogEvent: {}", eventName);
  Send(eventName, {}, Ints::AsNumbers);
}

void AnalyticsManager::LogEvent(const std::string& eventName, const std::string& paramName,
                                const EventParam::Value& paramValue) {
  const EventParam param{paramName, paramValue};
  if (showDebugLog)
    Log::Info("LogEvent: {}, paramName: {}, paramValue: {}", eventName, paramName, param.ValueText());
  Send(eventName, {param}, Ints::AsNumbers);
}

void AnalyticsManager::LogEvent(const std::string& eventName, const std::vector<EventParam>& eventParams) {
  if (!IsLogEnabled) return;
  for (const EventParam& param : eventParams) Log::Warning("LogEvent: {}, {}", eventName, param.ToString());
  Send(eventName, eventParams, Ints::AsText);
}

void AnalyticsManager::LogEventCustom(const std::string& eventName,
                                      const std::vector<EventParam>& eventParams) {
  // Repeated names are merged before sending, so here the analytics service also gets one value
  // for each name, unlike with `LogEvent`.
  Send(eventName, GatheredByName(eventParams), Ints::AsText);
}

void AnalyticsManager::LogReward(const RewardBoxData& reward) {
  // Sends one event for each entry, all under the box's ID: a box with two kinds of reward logs
  // two events.
  for (const auto& [type, amount] : reward.GetRewardTypeAndValue())
    LogCurrency(EventEarnVirtualCurrency, reward.ID, Enums::Name(type), amount);
}

void AnalyticsManager::LogGemsSpent(const std::string& itemName, int price) {
  LogCurrency(EventSpendVirtualCurrency, itemName, "gem", price);
}

}  // namespace kestrapine
