#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Object.h"

namespace kestrapine {

/// False, with a log line, when the asset is missing or `read` throws.
bool ReadSettingsAsset(const std::string& path,
                       const std::function<void(const nlohmann::ordered_json&)>& read);

/// The base of a settings asset, loaded once from the resource named like its class.
/// `T` has `void Read(const nlohmann::ordered_json&)`, which overrides its code defaults.
template <class T>
class ScriptableSingleton {
 public:
  static T& Instance() {
    static const std::unique_ptr<T> cachedInstance = Load();
    return *cachedInstance;
  }

  static std::string FileName() { return ClassName(typeid(T)); }
  static std::string ResourcePath() { return FileName(); }

 private:
  static std::unique_ptr<T> Load() {
    auto settings = std::make_unique<T>();
    const auto read = [&settings](const nlohmann::ordered_json& json) { settings->Read(json); };
    return ReadSettingsAsset(ResourcePath(), read) ? std::move(settings) : std::make_unique<T>();
  }
};

}  // namespace kestrapine
