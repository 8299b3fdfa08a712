/*
 * Builds a list row from an entry's summary node, then replaces name and icon if it is the
 * player's own.
 */
#include "game/online/ContestRankData.h"

#include "game/player/PlayData.h"

namespace kestrapine {

ContestRankData ContestRankData::Create(const platform::Snapshot& snapshot) {
  ContestRankData row{.entryKey = snapshot.Key(),
                      .rank = snapshot["rk"].Int(),
                      .title = snapshot["t"].Text(),
                      .userID = snapshot["u"].Text(),
                      .name = snapshot["n"].Text(),
                      .likes = snapshot["l"].Int(),
                      .picks = snapshot["rk"].Exists() ? snapshot["p"].Int() : 0,
                      .userIcon = snapshot["ui"].Int()};
  // Without the test for an empty id, a row with no author would match a save with no id.
  if (!row.userID.empty() && row.userID == PlayData::UID()) {
    row.name = PlayData::UserName();
    row.userIcon = PlayData::UserIcon.Get();
  }
  return row;
}

}  // namespace kestrapine
