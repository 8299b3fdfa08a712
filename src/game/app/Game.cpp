#include "game/app/Game.h"

#include <filesystem>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/Scenes.h"
#include "game/app/GameScenes.h"
#include "game/cloud/PlatformBase.h"
#include "game/data/GameDataManager.h"
#include "game/devtools/AdminLoginPopup.h"
#include "game/player/SaveKeeper.h"
#include "game/ui/PopupManager.h"
#include "platform/backend/Documents.h"

namespace kestrapine {
namespace {

/// The game goes on without any other asset, but without these it could show nothing, and would
/// measure the player's save against empty tables. One that is there but damaged is told in the window.
void RequireTables(const std::filesystem::path& assetsFolder) {
  for (const char* name : {"GameData.json", "LocaleData.json"}) {
    const std::filesystem::path file = assetsFolder / name;
    if (!std::filesystem::is_regular_file(file)) {
      throw std::runtime_error(
          fmt::format("The asset {} is missing; ./play bakes the assets", file.string()));
    }
  }
}

const EngineOptions& Checked(const EngineOptions& options) {
  RequireTables(options.application.assetsFolder);
  return options;
}

}  // namespace

Game::Game(const LaunchOptions& options) : engine(Checked(options.engine)), network(options.serverUrl) {
  GameDataManager::loadSave = SaveKeeper::LoadSave;
  platform::RemoteConfig::source = platform::Documents::FetchConfig;
  PlatformBase::showSignInDialog = [](OnSignIn onSignIn) -> Popup& {
    return PopupManager::Instance()->ShowAdminLogin(std::move(onSignIn));
  };
  PlatformBase::showSaveComparison = [] { PopupManager::Instance()->OpenCloudPopup(true); };
  GameScenes::Register();
  Scenes::Load(0);
}

}  // namespace kestrapine
