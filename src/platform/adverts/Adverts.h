#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/adverts/RewardedAd.h"

namespace kestrapine::platform {

/// The advert service. Its adverts are the game's own, and nobody else is contacted.
struct Adverts {
  /// Draws the card, keeping the showing for as long as the card is up; false when it cannot. Wired by the
  /// application.
  static inline std::function<bool(std::shared_ptr<AdvertShowing>)> present;

  static void Start(const std::string& appId);
};

}  // namespace kestrapine::platform
