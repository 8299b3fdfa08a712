#pragma once

#include <string>

#include "tests/play/harness/Player.h"

namespace kestrapine {

/// Each waits for the popup, checks that the screen is readable, and waits until the popup has gone.
void Confirm(Player& player, const std::string& popup);
void Dismiss(Player& player, const std::string& popup);
/// Gives its message.
std::string DismissAlert(Player& player);

/// Replaces what a text field holds.
void Fill(Player& player, const std::string& field, const std::string& text);

}  // namespace kestrapine
