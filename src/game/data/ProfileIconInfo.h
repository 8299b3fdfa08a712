#pragma once

#include <string>

#include "game/base/DataTable.h"

namespace kestrapine {

/// The row of a profile icon; its id is the icon's index in decimal.
struct ProfileIconInfo : DataTable<ProfileIconInfo> {
  /// Empty when the icon is always available.
  std::string requiredAchievement;
  int order = 0;
};

}  // namespace kestrapine
