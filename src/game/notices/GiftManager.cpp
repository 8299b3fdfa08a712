/*
 * Keeps the list of unreceived gifts, grants them and shows their number on the button's badge. A
 * fetched list passes through GiftReceipts, which holds back gifts already granted, before it is
 * kept and handed on. Receive grants first and shows the reward after.
 */
#include "game/notices/GiftManager.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "game/data/RewardBoxData.h"
#include "game/notices/GiftReceipts.h"
#include "game/online/DBManager.h"
#include "game/player/PlayData.h"
#include "game/ui/NotificationIcon.h"
#include "game/ui/PopupManager.h"

namespace kestrapine {

void GiftManager::Build(Node& giftButton) {
  giftButton.Add<GiftManager>().notificationIcon = NotificationIcon::Build(giftButton);
}

void GiftManager::GetList(Callback<const Gifts&> receiver, Callback<const Failure&> onFailure) {
  onResult = std::move(receiver);
  // With 30 seconds, a list answered at 100 is reused at 129 and fetched again at 130. A failed
  // fetch leaves the time alone.
  if (time && Time::Now() - *time < IntervalSeconds) return onResult(dataList);
  // A new owner replaces the one of the previous fetch, whose late answer is then dropped.
  const Object* owner = &fetch.emplace();
  DBManager::Instance()->GetGifts({owner, [this](const Gifts& gifts) { OnFetch(gifts); }},
                                  {owner, [onFailure](const Failure& failure) { onFailure(failure); }});
}

void GiftManager::OnFetch(const Gifts& gifts) {
  dataList = GiftReceipts::Reconcile(gifts);
  time = Time::Now();
  UpdateCount();
  onResult(dataList);
}

void GiftManager::Receive(const GiftBoxData& gift, Callback<> onReceived) {
  if (isReceiving || PopupManager::Instance()->ShowRequiredConnectionIf()) return;
  const RewardBoxData* reward = RewardBoxData::Find(gift.GetRewardBoxId());
  if (!reward) return Log::Error("no_reward: {}", gift.type);

  isReceiving = true;
  GiftReceipts::Remember(gift.ID);
  PlayData::AddReward(*reward, "gift");
  PlayData::AutoSave();
  // Has to follow AutoSave: Stamp does not ask the server unless the mark is in the stored
  // settings.
  GiftReceipts::Stamp(gift.ID);
  DBManager::Instance()->LogEvent(LogEvent::GiftReceive, {reward->ID});

  const auto onSeen = [this, id = gift.ID, onReceived] {
    isReceiving = false;
    std::erase_if(dataList, [&id](const GiftBoxData& each) { return each.ID == id; });
    UpdateCount();
    onReceived();
  };
  PopupManager::Instance()->ShowRewards(*reward, {this, onSeen});
}

void GiftManager::UpdateCount() {
  notificationIcon->UpdateCount(static_cast<int>(dataList.size()));
}

}  // namespace kestrapine
