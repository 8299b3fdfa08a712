#pragma once

#include <optional>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Result.h"
#include "game/base/Singleton.h"
#include "game/online/GiftBoxData.h"

namespace kestrapine {

class NotificationIcon;

/// Fetches and hands out the player's gifts, and keeps their count on the gift button.
class GiftManager : public Singleton<GiftManager> {
 public:
  using Gifts = std::vector<GiftBoxData>;

  /// How long a fetched list is used again.
  float IntervalSeconds = 30;

  /// Puts the manager and its badge on the button.
  static void Build(Node& giftButton);

  const Gifts& DataList() const { return dataList; }
  /// One of the two is called, unless a later request takes this one's place.
  void GetList(Callback<const Gifts&> onResult, Callback<const Failure&> onFailure);
  /// Grants the gift and shows it. `onReceived` runs when the player has seen it, and it has left the list.
  void Receive(const GiftBoxData& gift, Callback<> onReceived);

 private:
  void OnFetch(const Gifts& gifts);
  void UpdateCount();

  Ref<NotificationIcon> notificationIcon;
  Gifts dataList;
  Callback<const Gifts&> onResult;
  /// When the last fetch was answered, by `Time::Now`.
  std::optional<double> time;
  /// Owns the answer of the latest fetch.
  std::optional<Object> fetch;
  bool isReceiving = false;
};

}  // namespace kestrapine
