/*
 * Brings up the online services while the loading scene waits, but for no longer than one shared
 * deadline. Initialize starts the cloud, database, advert and social log services, then polls each
 * frame until the social log and the dependency check are done. Analytics follows, and what is
 * left of the time goes to the remote configuration, whose fetch begins in the callback of a
 * successful dependency check.
 */
#include "game/app/ServiceStartUp.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "game/cloud/GameServiceManager.h"
#include "game/data/GameData.h"
#include "game/online/DBManager.h"
#include "game/player/PlayData.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/text/Locale.h"
#include "game/ui/AdvertCard.h"
#include "platform/adverts/Adverts.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/DeviceToken.h"
#include "platform/analytics/SocialLog.h"
#include "platform/network/Network.h"

namespace kestrapine {
namespace {

/// A save with no more playing time than this has only just been made.
constexpr std::chrono::seconds FirstOpenPlayingTime{2};

// Lasts for the whole process, so later loading screens pass through Initialize without waiting.
bool initialized = false;

/// Owns the services' answers, which may come after the loading scene has gone.
const Object* Owner() {
  return &Scenes::PersistentRoot();
}

void StartAdverts() {
  // Set before the first advert is requested, so that a way to show one is already there.
  platform::Adverts::present = AdvertCard::Present;
  AdsManager::Instance()->Initialize();
  AdsManager::Instance()->CreateAndLoadRewardedAd();
}

void OnSocialLogInitialized() {
  if (!platform::SocialLog::IsInitialized()) return Log::Info("The social log failed to initialise");
  platform::SocialLog::ActivateApp();
  if (Application::IsDebug()) platform::SocialLog::SetAutoLogAppEvents(false);
}

void LogRemoteConfig() {
  if (!Application::IsDebug()) return;
  Log::Warning("[Config] {}: {}", GameData::ConfigShowAdPerCount, GameData::ShowAdPerCount());
  Log::Warning("[Config] {}: {}", GameData::ConfigUseInterstialAdsToPuzzle,
               GameData::UseInterstitialAdsToPuzzle());
}

// On failure neither the remote configuration nor the device token is requested, and the game goes
// on without them.
void OnDependenciesChecked(const Result<>& status) {
  Log::Warning("Back-end dependencies: {}", status ? "Available" : status.Error().message);
  if (!status) return Log::Error("Could not resolve all back-end dependencies: {}", status.Error().message);
  GameData::Instance().LoadRemoteConfig({Owner(), LogRemoteConfig});
  platform::DeviceToken::Request();
}

void LogFirstOpenEventIf() {
  // The limit itself counts: a total of 2 seconds logs the event, 3 seconds do not.
  if (PlayData::TotalPlayingTime() <= FirstOpenPlayingTime) AnalyticsManager::LogEvent("first_open");
}

void SetUserPropertyLanguage() {
  // Languages the game does not offer are all reported as "etc".
  const bool isOffered = Locale::IsAvailable(LanguageHelper::DeviceLanguage());
  platform::Analytics::SetUserProperty("Language",
                                       isOffered ? Application::Settings().deviceLanguage : "etc");
}

Routine WaitForFetchRemoteConfig(double deadline) {
  while (GameData::Instance().IsFetchingRemoteConfig() && Time::Now() < deadline) co_await NextFrame();
}

}  // namespace

Routine ServiceStartUp::Initialize() {
  if (initialized) co_return;
  // Both waits below use this one moment. If the services take 4 of the 5 seconds, 1 is left for
  // the remote configuration.
  const double deadline = Time::Now() + MaxWait;
  GameServiceManager::Instance()->Initialize();
  DBManager::Instance()->Initialize();
  StartAdverts();
  platform::SocialLog::Initialize({Owner(), OnSocialLogInitialized});
  const Task<> dependencyCheck = platform::Network::CheckDependencies();
  dependencyCheck.Then(Owner(), OnDependenciesChecked);
  // Both must be done to leave early, so a social log that fails to initialise holds the loop
  // until the deadline.
  while (!(platform::SocialLog::IsInitialized() && dependencyCheck.IsFinished()) && Time::Now() < deadline) {
    co_await NextFrame();
  }

  AnalyticsManager::Instance()->Initialize();
  LogFirstOpenEventIf();
  SetUserPropertyLanguage();
  co_await WaitForFetchRemoteConfig(deadline);
  initialized = true;
}

}  // namespace kestrapine
