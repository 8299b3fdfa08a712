#pragma once

#include <string>

#include "tests/play/harness/Player.h"

namespace kestrapine {

/// What the game says, in English, when a request has failed because the device is offline, the server is
/// down, or the server has not answered in time.
inline const std::string ConnectionError =
    "You need to be online for this. Check your connection and try again.";
inline const std::string ServerUnreachable =
    "The game server can't be reached right now. Please try again later.";
inline const std::string ServerTimedOut = "The server took too long to answer. Please try again.";

/// Each waits for the popup, checks that the screen is readable, and waits until the popup has gone.
void Confirm(Player& player, const std::string& popup);
void Dismiss(Player& player, const std::string& popup);
/// Gives its message.
std::string DismissAlert(Player& player);

/// Replaces what a text field holds.
void Fill(Player& player, const std::string& field, const std::string& text);

}  // namespace kestrapine
