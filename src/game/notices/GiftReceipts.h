#pragma once

#include <string>
#include <vector>

namespace kestrapine {

struct GiftBoxData;

/// Remembers, in the stored settings, each gift that has been granted until the server is known to have
/// stamped it as received. Without that, a gift whose stamp was lost would come back and pay again.
namespace GiftReceipts {

/// Remembers the gift, and asks the server to stamp it.
void Stamp(const std::string& giftID);
/// Takes the player's gifts that the server holds as unreceived, and returns those that truly are. The
/// others are stamped again.
std::vector<GiftBoxData> Reconcile(const std::vector<GiftBoxData>& unstamped);

}  // namespace GiftReceipts

}  // namespace kestrapine
