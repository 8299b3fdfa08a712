#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/base/PersistentSingleton.h"
#include "game/data/DioramaListItemData.h"

namespace kestrapine {

/// Builds every static table, once in a process.
class GameDataManager : public PersistentSingleton<GameDataManager> {
 public:
  static inline bool Initialized = false;
  /// The last step of `Initialize`, wired by the application.
  static inline std::function<void()> loadSave;

  /// The resource path of each light and backdrop template, by its name.
  std::map<std::string, std::string> LightMap;
  std::map<std::string, std::string> BackgroundMap;

  /// Does nothing once it has succeeded. Throws when a table has a key twice.
  void Initialize();
  /// What the catalogue lists, in its order.
  static std::vector<DioramaListItemData> GetDioramaList();

 private:
  void InitLightEnv();
};

}  // namespace kestrapine
