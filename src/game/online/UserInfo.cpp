/*
 * Copies the contest counters from a stats snapshot and leaves the key, name and icon as they
 * were.
 */
#include "game/online/UserInfo.h"

namespace kestrapine {

void UserInfo::Load(const platform::Snapshot& stats) {
  rank1 = stats["rk_1"].Int();
  rank2 = stats["rk_2"].Int();
  rank3 = stats["rk_3"].Int();
  rank5 = stats["rk_5"].Int();
  rank10 = stats["rk_10"].Int();
  likes = stats["lk"].Int();
}

}  // namespace kestrapine
