#pragma once

#include <string>

#include "tests/play/steps/MainSteps.h"
#include "tests/play/steps/PopupSteps.h"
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

/// The alert after a save was replaced, and the reload that follows.
void AcceptLoadedSave(Player& player);

std::vector<std::string> OpenedUrls(Player& player);

}  // namespace kestrapine
