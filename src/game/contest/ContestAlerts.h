#pragma once

#include <string>

#include "game/online/Cause.h"

namespace kestrapine {

/// What the contest screens say when something goes wrong. What the network or the server said is logged
/// where it failed; the player reads the text of its cause.
namespace ContestAlerts {

/// Requests tend to fail together, so it does nothing while an alert of a failed request is open.
void RequestFailed(const Cause& cause);
void SignInFailed(const Cause& cause);
void EntryMissing(const std::string& entryKey);
/// The back end has refused a heart or a comment because the entry's contest has closed.
void VotingEnded();

}  // namespace ContestAlerts

}  // namespace kestrapine
