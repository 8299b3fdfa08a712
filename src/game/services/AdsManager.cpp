/*
 * Loads rewarded adverts, shows them and reports how they ended. The advert's handlers do no more
 * than log and set atomic flags; `OnFrame` collects the flags and runs the caller's callbacks and
 * the next load. Closing an advert asks for the next one, which keeps the cycle going.
 */
#include "game/services/AdsManager.h"

#include "engine/core/Application.h"
#include "game/services/AdsSettings.h"
#include "platform/adverts/Adverts.h"
#include "platform/adverts/Consent.h"

namespace kestrapine {

namespace {

constexpr const char* NotReady = "ad_not_ready";
constexpr const char* NoFill = "ad_no_fill";

}  // namespace

void AdsManager::OnFirstFrame() {
  if (InitializeOnStart) Initialize();
}

void AdsManager::Initialize() {
  // The exchange makes a second call do nothing, whether the first came from `InitializeOnStart`
  // or from other code.
  if (std::exchange(isInitialized, true)) return;
  platform::Adverts::Start(AdsSettings::AppId());
  platform::Consent::Start(AdsSettings::Instance().consentAdUnitIdAndroid, debugState);
}

void AdsManager::CreateAndLoadRewardedAd() {
  if (IsRewardAdLoaded()) return;
  // Set before `Load`, so that a handler which answers at once clears it afterwards and not
  // before.
  flags->isOnRequesting = true;

  rewardedAd = std::make_shared<platform::RewardedAd>(AdsSettings::RewardAdUnitId());
  // The handlers hold a shared copy of the flags, not `this`, so a late event still has valid
  // memory to write to when the manager is gone.
  rewardedAd->onLoaded = [flags = flags] {
    Log::Info("HandleRewardedAdLoaded event received");
    flags->isRewardAdLoaded = true;
    flags->isOnRequesting = false;
    // Counts failures in a row: two failed loads and then a good one give 1, 2, 0.
    flags->failedCount = 0;
  };
  rewardedAd->onFailedToLoad = [flags = flags](const std::string& message) {
    Log::Info("HandleRewardedAdFailedToLoad event received with message: {}, failed: {}", message,
              ++flags->failedCount);
    flags->isOnRequesting = false;
  };

  platform::RewardedAd::Extras extras;
  if (platform::Consent::GetState() == platform::Consent::State::NonPersonalised) extras["npa"] = "1";
  rewardedAd->Load(extras);
}

void AdsManager::ShowRewardedAd(Callback<> onSuccess, Callback<const std::string&> onError) {
  if (Application::Settings().host == HostKind::Editor) {
    onSuccessRewardedVideo = std::move(onSuccess);
    // The editor shows no advert. The reward is granted through the same flag as a real one, so
    // the callback still comes from `OnFrame` and not from inside this call.
    flags->isUserEarnedReward = true;
    return;
  }
  if (!rewardedAd) {
    Log::Warning("RewardedAd is not initialized.");
    CreateAndLoadRewardedAd();
    return onError(NotReady);
  }
  if (!rewardedAd->IsLoaded()) {
    // A load still running gives `NotReady`; without one there is nothing to wait for, so the
    // answer is `NoFill`.
    const std::string code = IsOnRequesting() ? NotReady : NoFill;
    Log::Warning("Rewarded ad is not ready yet. status: {}", code);
    return onError(code);
  }

  // Only now, so that a refused request cannot take the reward of an advert that is still showing.
  onSuccessRewardedVideo = std::move(onSuccess);
  onFailedToShow = std::move(onError);
  // The handlers must be in place before `Show`, or its first events could be missed.
  ListenToShowing();
  rewardedAd->Show();
}

void AdsManager::ListenToShowing() {
  rewardedAd->onOpening = [flags = flags] {
    Log::Info("HandleRewardedAdOpening event received");
    flags->isRewardAdLoaded = false;
  };
  rewardedAd->onFailedToShow = [flags = flags](const std::string& message) {
    Log::Info("HandleRewardedAdFailedToShow event received with message: {}", message);
    flags->isRewardAdLoaded = false;
    flags->hasFailedToShow = true;
  };
  rewardedAd->onEarnedReward = [flags = flags](int amount, const std::string& type) {
    Log::Info("HandleRewardedAdRewarded event received for {} {}", amount, type);
    flags->isUserEarnedReward = true;
  };
  rewardedAd->onClosed = [flags = flags] {
    Log::Info("HandleRewardedAdClosed event received");
    flags->isWaitingRewardAdLoad = true;
  };
}

void AdsManager::OnFrame() {
  // Each exchange reads and clears its flag in one step, so an event runs its callback once.
  if (flags->isUserEarnedReward.exchange(false)) onSuccessRewardedVideo();
  if (flags->hasFailedToShow.exchange(false)) onFailedToShow(NoFill);
  // Comes after the reward, so an advert earned and closed within one frame pays out before the
  // next load. Opening has already cleared `isRewardAdLoaded`, which would otherwise stop that
  // load.
  if (flags->isWaitingRewardAdLoad.exchange(false)) CreateAndLoadRewardedAd();
}

}  // namespace kestrapine
