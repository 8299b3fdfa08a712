/*
 * Ties the advert service to the analytics log and the popups; a reward is logged under two names
 * before the caller hears of it.
 */
#include "game/puzzle/WatchAdvert.h"

#include "game/services/AdsManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/ui/PopupManager.h"

namespace kestrapine {

void WatchAdvert(const std::string& eventName, Callback<> onReward) {
  PopupManager* popups = PopupManager::Instance().Get();
  // Copies both values, because `eventName` is a reference and the reward may come after this
  // function has returned.
  const auto reward = [eventName, onReward] {
    AnalyticsManager::LogEvent(eventName);
    AnalyticsManager::LogEvent("i_ads_reward");
    onReward();
  };
  const auto apologise = [popups](const std::string& error) {
    popups->AlertError(error, nullptr, "error.ad_no_fill.title");
    AdsManager::Instance()->CreateAndLoadRewardedAd();
  };
  AdsManager::Instance()->ShowRewardedAd({popups, reward}, {popups, apologise});
}

}  // namespace kestrapine
