#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Object.h"

namespace kestrapine {

/// False when the asset is missing, with a warning, or damaged: then `fault` says, naming the file,
/// what is wrong with it, and that is logged as an error.
bool ReadSettingsAsset(const std::string& path,
                       const std::function<void(const nlohmann::ordered_json&)>& read, std::string& fault);

/// The base of a settings asset, loaded once from the resource named like its class.
/// `T` has `void Read(const nlohmann::ordered_json&)`, which overrides its code defaults.
template <class T>
class ScriptableSingleton {
 public:
  static T& Instance() {
    static const std::unique_ptr<T> cachedInstance = Load();
    return *cachedInstance;
  }

  /// Empty unless the asset is damaged; a missing one gives the code defaults.
  static const std::string& Fault() {
    Instance();
    return fault;
  }

  static std::string FileName() { return ClassName(typeid(T)); }
  static std::string ResourcePath() { return FileName(); }

 private:
  static std::unique_ptr<T> Load() {
    auto settings = std::make_unique<T>();
    const auto read = [&settings](const nlohmann::ordered_json& json) { settings->Read(json); };
    return ReadSettingsAsset(ResourcePath(), read, fault) ? std::move(settings) : std::make_unique<T>();
  }

  static inline std::string fault;
};

}  // namespace kestrapine
