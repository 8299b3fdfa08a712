#include "game/base/ScriptableSingleton.h"

#include "engine/assets/JsonAsset.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace kestrapine {

bool ReadSettingsAsset(const std::string& path,
                       const std::function<void(const nlohmann::ordered_json&)>& read) {
  if (const auto asset = Resources::Find<JsonAsset>(path)) {
    try {
      read(asset->json);
      return true;
    } catch (const std::exception& error) {
      Log::Error("The asset {} is damaged: {}", path, error.what());
    }
  }
  Log::Warning("No instance of {} found, using default values", path);
  return false;
}

}  // namespace kestrapine
