#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace kestrapine::platform {

/// One advert, from its request to its closing. It is used on the main thread and held by a shared
/// pointer, but its handlers are called on another thread.
class RewardedAd : public std::enable_shared_from_this<RewardedAd> {
 public:
  using Extras = std::map<std::string, std::string>;

  explicit RewardedAd(std::string unitId) : unitId(std::move(unitId)) {}

  std::function<void()> onLoaded;
  std::function<void(const std::string& message)> onFailedToLoad;
  std::function<void()> onOpening;
  std::function<void(const std::string& message)> onFailedToShow;
  std::function<void(int amount, const std::string& type)> onEarnedReward;
  std::function<void()> onClosed;

  /// Ends in the next frame; with no network there is no advert to be had.
  void Load(const Extras& extras);
  /// Until it is shown.
  bool IsLoaded() const { return isLoaded; }
  void Show();

 private:
  friend class AdvertShowing;

  void FinishLoading();

  std::string unitId;
  bool isLoaded = false;
};

/// An advert on screen. Letting go of it closes the advert, so a card that is destroyed with its scene
/// leaves nothing hanging.
class AdvertShowing {
 public:
  /// How long the advert must be watched.
  static constexpr float Seconds = 3;

  explicit AdvertShowing(std::shared_ptr<RewardedAd> advert) : advert(std::move(advert)) {}
  AdvertShowing(const AdvertShowing&) = delete;
  ~AdvertShowing() { Close(); }

  /// Each counts once, and nothing counts after `Close`.
  void EarnReward();
  void Close();

 private:
  std::shared_ptr<RewardedAd> advert;
  bool isEarned = false;
};

}  // namespace kestrapine::platform
