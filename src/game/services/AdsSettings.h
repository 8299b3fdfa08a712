#pragma once

#include <string>

#include "game/base/ScriptableSingleton.h"

namespace kestrapine {

/// The build's accounts with the advert, consent and attribution services.
struct AdsSettings : ScriptableSingleton<AdsSettings> {
  std::string adsAppIdAndroid;
  std::string rewardAdUnitIdAndroid;
  std::string consentAdUnitIdAndroid;
  std::string attributionDevKey;

  static const std::string& AppId() { return Instance().adsAppIdAndroid; }
  static const std::string& RewardAdUnitId() { return Instance().rewardAdUnitIdAndroid; }

  void Read(const nlohmann::ordered_json& json);
};

}  // namespace kestrapine
