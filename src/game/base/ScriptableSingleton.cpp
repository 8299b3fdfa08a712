/*
 * Finds a settings asset, passes its JSON to the caller's reader and turns each failure into a log
 * entry and a false result. On false, `ScriptableSingleton` builds a fresh object, so values read
 * before an exception are dropped.
 */
#include "game/base/ScriptableSingleton.h"

#include "engine/assets/JsonAsset.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace kestrapine {

bool ReadSettingsAsset(const std::string& path,
                       const std::function<void(const nlohmann::ordered_json&)>& read, std::string& fault) {
  const std::filesystem::path file = Resources::FileOf<JsonAsset>(path);
  if (const auto asset = Resources::Find<JsonAsset>(path)) {
    try {
      read(asset->json);
      return true;
    } catch (const std::exception& error) {
      fault = fmt::format("The asset {} is damaged: {}", file.string(), error.what());
      Log::Error("{}", fault);
      return false;
    }
  }
  // Reached when the asset was not found: a file that exists all the same is unreadable, not
  // missing. The error code keeps `exists` from throwing.
  std::error_code ignored;
  if (std::filesystem::exists(file, ignored)) {
    // Resources has logged why it cannot be read.
    fault = Resources::LastFault();
    return false;
  }
  Log::Warning("No instance of {} found, using default values", path);
  return false;
}

}  // namespace kestrapine
