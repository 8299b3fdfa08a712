#include "platform/adverts/RewardedAd.h"

#include <thread>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "platform/adverts/Adverts.h"
#include "platform/network/Network.h"

namespace kestrapine::platform {

namespace {

/// Calls a handler on another thread, as a phone's service does. Waiting for it keeps a run that is stepped
/// frame by frame repeatable.
template <class Handler, class... Args>
void Report(const Handler& handler, const Args&... args) {
  if (handler) std::thread(handler, args...).join();
}

}  // namespace

void RewardedAd::Load(const Extras& extras) {
  std::string request = unitId;
  for (const auto& [name, value] : extras) request += fmt::format(" {}={}", name, value);
  Log::Info("Advert requested: {}", request);

  MainThread::Post([weak = weak_from_this()] {
    if (const std::shared_ptr<RewardedAd> advert = weak.lock()) advert->FinishLoading();
  });
}

void RewardedAd::FinishLoading() {
  if (!Network::IsReachable()) return Report(onFailedToLoad, "No fill");
  isLoaded = true;
  Report(onLoaded);
}

void RewardedAd::Show() {
  if (!std::exchange(isLoaded, false)) return Report(onFailedToShow, "The advert is not loaded");

  const auto showing = std::make_shared<AdvertShowing>(shared_from_this());
  if (Adverts::present && Adverts::present(showing)) return Report(onOpening);
  // What never opened does not close.
  onClosed = nullptr;
  Report(onFailedToShow, "There is nowhere to show the advert");
}

void AdvertShowing::EarnReward() {
  if (advert && !std::exchange(isEarned, true)) Report(advert->onEarnedReward, 1, "reward");
}

void AdvertShowing::Close() {
  if (const std::shared_ptr<RewardedAd> closed = std::exchange(advert, nullptr)) Report(closed->onClosed);
}

}  // namespace kestrapine::platform
