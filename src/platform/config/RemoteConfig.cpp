/*
 * Brings in settings in two steps: Fetch sets arrived values aside, and Activate makes them the
 * ones that GetValue searches before the defaults.
 */
#include "platform/config/RemoteConfig.h"

#include "engine/core/Log.h"

namespace kestrapine::platform {

Task<RemoteConfig::Values> RemoteConfig::Fetch() {
  const Task<Values> task = source ? source() : Task<Values>();
  if (!source) task.Finish(Failure{"There is no back end to ask"});

  static const Object service;
  task.Then(&service, [](const Result<Values>& values) {
    if (!values) return;
    // Replaces an earlier fetch that was never activated; a failed fetch leaves that one waiting.
    fetched = *values;
    if (isDeveloperMode) Log::Info("Remote configuration brought {} values", values->size());
  });
  return task;
}

bool RemoteConfig::Activate() {
  if (!fetched) return false;
  // The whole map is replaced, so a key absent from the new values falls back to its default.
  // Emptying fetched makes a repeated call return false.
  active = *std::exchange(fetched, std::nullopt);
  return true;
}

std::string RemoteConfig::GetValue(const std::string& key) {
  for (const Values* values : {&active, &defaults}) {
    if (const auto value = values->find(key); value != values->end()) return value->second;
  }
  return "";
}

}  // namespace kestrapine::platform
