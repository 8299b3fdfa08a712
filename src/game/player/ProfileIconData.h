#pragma once

#include "game/player/PlayData.h"

namespace kestrapine {

/// One cell of the list of profile icons.
struct ProfileIconData {
  int order = 0;
  int index = 0;

  bool IsLocked() const { return index > 0 && PlayData::IsLockedProfileIcon(index); }
};

}  // namespace kestrapine
