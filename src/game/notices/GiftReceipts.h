#pragma once

#include <string>
#include <vector>

namespace kestrapine {

struct GiftBoxData;

/// Remembers, in the stored settings, each gift that has been granted until the server is known to have
/// stamped it as received. Without that, a gift whose stamp was lost would come back and pay again.
namespace GiftReceipts {

/// Comes before the grant, so that the save that holds the one is never stored without the other.
void Remember(const std::string& giftID);
/// Asks the server to stamp the gift, unless that save could not be written: the gift would be lost.
void Stamp(const std::string& giftID);
/// Takes the player's gifts that the server holds as unreceived, and returns those that truly are. The
/// others are stamped again.
std::vector<GiftBoxData> Reconcile(const std::vector<GiftBoxData>& unstamped);

}  // namespace GiftReceipts

}  // namespace kestrapine
