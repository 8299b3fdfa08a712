#pragma once

#include <string>

#include "tests/play/steps/MainSteps.h"
#include "tests/support/ServerProcess.h"

namespace kestrapine {

/// A back end that several players share, and its operator.
struct SharedBackEnd {
  TestStore store;
  ServerProcess server{store};

  /// For a player who uses it.
  PlayerOptions Options(std::vector<std::string> arguments = {}) const;
  Json Get(const std::string& path) const;
  void Set(const std::string& path, const Json& value) const;
};

/// Opens the settings unless they are open, and taps one of their controls.
void TapInSettings(Player& player, const std::string& control);

/// Each waits for the popup, checks that the screen is readable, and waits until the popup has gone.
void Confirm(Player& player, const std::string& popup);
void Dismiss(Player& player, const std::string& popup);
/// Gives its message.
std::string DismissAlert(Player& player);
/// The alert after a save was replaced, and the reload that follows.
void AcceptLoadedSave(Player& player);

/// Replaces what a text field holds.
void Fill(Player& player, const std::string& field, const std::string& text);

std::vector<std::string> OpenedUrls(Player& player);

}  // namespace kestrapine
