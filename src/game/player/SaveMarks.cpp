/*
 * Collects keys in memory until a save is stored, then hands them to Prefs in one call with the
 * save's text.
 */
#include "game/player/SaveMarks.h"

#include "engine/device/Prefs.h"

namespace kestrapine {
namespace {

std::map<std::string, Prefs::Value> waiting;

}  // namespace

void SaveMarks::Add(const std::string& key) {
  waiting[key] = 1;
}

bool SaveMarks::IsWaiting(const std::string& key) {
  return waiting.contains(key);
}

Result<> SaveMarks::StoreWith(const std::string& saveKey, const std::string& text) {
  auto values = waiting;
  values[saveKey] = text;
  const Result<> stored = Prefs::SetTogether(values);
  // After a failed write the marks stay, so the next save carries them again.
  if (stored) waiting.clear();
  return stored;
}

}  // namespace kestrapine
