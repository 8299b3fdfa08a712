#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/base/PersistentSingleton.h"
#include "game/data/DioramaListItemData.h"

namespace kestrapine {

/// A baked asset that the game cannot start with. The message names its file and what is wrong.
struct DamagedAsset : std::runtime_error {
  using runtime_error::runtime_error;
};

/// Builds every static table, once in a process.
class GameDataManager : public PersistentSingleton<GameDataManager> {
 public:
  static inline bool Initialized = false;
  /// The last step of `Initialize`, wired by the application.
  static inline std::function<void()> loadSave;

  /// The resource path of each light and backdrop template, by its name.
  std::map<std::string, std::string> LightMap;
  std::map<std::string, std::string> BackgroundMap;

  /// Does nothing once it has succeeded. Throws `DamagedAsset`, which has been logged, when a settings
  /// asset is damaged, holds a key twice, lists no diorama or names a record that is not in the game, or
  /// when the asset of a listed diorama is missing or damaged; the save is then left unread.
  void Initialize();
  /// What the catalogue lists, in its order.
  static std::vector<DioramaListItemData> GetDioramaList();

 private:
  void InitLightEnv();
};

}  // namespace kestrapine
