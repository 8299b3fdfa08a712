#include "game/notices/GiftReceipts.h"

#include <algorithm>

#include "engine/device/Prefs.h"
#include "game/base/PrefsKeys.h"
#include "game/online/DBManager.h"
#include "game/player/SaveMarks.h"

namespace kestrapine {
namespace {

/// Operators may give several players a gift under one id, and players may share a device.
std::string KeyOf(const std::string& giftID) {
  return PrefsKeys::GRANTED_GIFT + DBManager::UserID() + "/" + giftID;
}

/// A stamp may have arrived though its answer did not.
void ForgetAllBut(const std::vector<GiftBoxData>& unstamped) {
  const std::string prefix = KeyOf("");
  for (const auto& [key, value] : Prefs::All()) {
    if (!key.starts_with(prefix)) continue;
    if (std::ranges::count(unstamped, key.substr(prefix.size()), &GiftBoxData::ID) == 0) Prefs::Delete(key);
  }
}

}  // namespace

void GiftReceipts::Remember(const std::string& giftID) {
  SaveMarks::Add(KeyOf(giftID));
}

void GiftReceipts::Stamp(const std::string& giftID) {
  const std::string key = KeyOf(giftID);
  if (!Prefs::Has(key)) return;
  DBManager* database = DBManager::Instance().Get();
  database->ReceiveGift(giftID, {database, [key] { Prefs::Delete(key); }});
}

std::vector<GiftBoxData> GiftReceipts::Reconcile(const std::vector<GiftBoxData>& unstamped) {
  // The empty list of a player who is signed out says nothing about the server.
  if (DBManager::IsAuthenticated()) ForgetAllBut(unstamped);
  std::vector<GiftBoxData> unreceived;
  for (const GiftBoxData& gift : unstamped) {
    if (Prefs::Has(KeyOf(gift.ID))) {
      Stamp(gift.ID);
    } else if (!SaveMarks::IsWaiting(KeyOf(gift.ID))) {
      unreceived.push_back(gift);
    }
  }
  return unreceived;
}

}  // namespace kestrapine
