#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "engine/core/Callback.h"
#include "game/base/PersistentSingleton.h"

namespace kestrapine {

namespace platform {
class RewardedAd;
}

/// Keeps one rewarded advert loaded ahead, and hands its outcome to the caller on the main thread.
class AdsManager : public PersistentSingleton<AdsManager> {
 public:
  bool InitializeOnStart = false;
  /// The consent service's debug mode.
  int debugState = 0;

  void Initialize();
  /// Does nothing while an advert is loaded. A load that fails is not tried again.
  void CreateAndLoadRewardedAd();
  /// `onSuccess` runs in the frame after the reward was earned; closing the advert early runs nothing.
  /// `onError` gets "ad_not_ready" or "ad_no_fill", after which the caller starts a new load.
  void ShowRewardedAd(Callback<> onSuccess, Callback<const std::string&> onError);

  bool IsRewardAdLoaded() const { return flags->isRewardAdLoaded; }
  bool IsOnRequesting() const { return flags->isOnRequesting; }
  int RewardedAdFailedCount() const { return flags->failedCount; }

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  /// All that the advert's handlers touch, since they run on the service's thread.
  struct Flags {
    std::atomic<bool> isRewardAdLoaded = false;
    std::atomic<bool> isOnRequesting = false;
    std::atomic<bool> isWaitingRewardAdLoad = false;
    std::atomic<bool> isUserEarnedReward = false;
    std::atomic<bool> hasFailedToShow = false;
    std::atomic<int> failedCount = 0;
  };

  void ListenToShowing();

  std::shared_ptr<Flags> flags = std::make_shared<Flags>();
  std::shared_ptr<platform::RewardedAd> rewardedAd;
  Callback<> onSuccessRewardedVideo;
  Callback<const std::string&> onFailedToShow;
  bool isInitialized = false;
};

}  // namespace kestrapine
