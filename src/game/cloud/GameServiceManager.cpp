/*
 * Picks one platform object for the running host and sends sign-in and cloud calls through it.
 * Platform() makes that choice on first use, so a caller need not call Initialize first. A
 * successful sign-in also fills in a missing player name before the caller hears the result.
 */
#include "game/cloud/GameServiceManager.h"

#include "engine/core/Application.h"
#include "game/cloud/GameCenterPlatform.h"
#include "game/cloud/GooglePlayPlatform.h"
#include "game/online/DBManager.h"
#include "game/player/PlayData.h"
#include "platform/gameservice/GameService.h"

namespace kestrapine {
namespace {

std::shared_ptr<PlatformBase> PlatformFor(HostKind host) {
  if (host == HostKind::Android) return std::make_shared<GooglePlayPlatform>();
  if (host == HostKind::Ios) return std::make_shared<GameCenterPlatform>();
  // A host that is neither Android nor iOS gets the base class itself.
  return std::make_shared<PlatformBase>();
}

std::string SignedInName() {
  const std::optional<platform::User>& player = platform::GameService::LocalPlayer();
  // With no local player in the game service, the developer's name stands in.
  return player ? player->displayName : DBManager::DeveloperName;
}

}  // namespace

void GameServiceManager::Initialize() {
  if (Initialized) return;
  Initialized = true;
  platform = PlatformFor(Application::Settings().host);
  DBManager::editorSignIn = {this, &GameServiceManager::Authenticate};
}

PlatformBase& GameServiceManager::Platform() {
  Initialize();
  return *platform;
}

void GameServiceManager::Authenticate(PlatformBase::OnAuthenticated callback) {
  Log::Info("Try Authenticate .. ");
  Platform().Authenticate({this, [callback](bool success, const Cause& cause) {
                             // The name is set before the callback runs, so the caller can already
                             // read it. A name the player has is left alone, and a failed sign-in
                             // sets none.
                             if (success && PlayData::UserName().empty())
                               PlayData::SetUserName(SignedInName());
                             callback(success, cause);
                             Log::Info("Authenticate result: {}, error: {}", success ? "True" : "False",
                                       cause.Name());
                           }});
}

}  // namespace kestrapine
