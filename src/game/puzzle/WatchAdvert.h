#pragma once

#include <string>

#include "engine/core/Callback.h"

namespace kestrapine {

/// Shows a rewarded advert, and reports its reward under that event's name. When there is none to show,
/// tells the player and asks for the next.
void WatchAdvert(const std::string& eventName, Callback<> onReward);

}  // namespace kestrapine
