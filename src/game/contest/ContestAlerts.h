#pragma once

#include <string>

#include "engine/core/Result.h"

namespace kestrapine {

/// What the contest screens say when something goes wrong. What the network or the server said is logged
/// where it failed; the player reads the text of its `ErrorCode`.
namespace ContestAlerts {

/// Requests tend to fail together, so it does nothing while an alert of a failed request is open.
void RequestFailed(const Failure& failure);
void SignInFailed(const std::string& errorCode);
void EntryMissing(const std::string& entryKey);

}  // namespace ContestAlerts

}  // namespace kestrapine
