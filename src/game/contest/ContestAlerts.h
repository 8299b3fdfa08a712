#pragma once

#include <string>

namespace kestrapine {

/// What the contest screens say when something goes wrong.
namespace ContestAlerts {

/// Requests tend to fail together, so it does nothing while the same alert is open.
void ConnectionFailed();
void SignInFailed(const std::string& error);
void EntryMissing(const std::string& entryKey);
/// The back end has refused a heart or a comment because the entry's contest has closed.
void VotingEnded();

}  // namespace ContestAlerts

}  // namespace kestrapine
