#pragma once

#include <vector>

#include "engine/core/Node.h"
#include "game/data/SpriteAsset.h"

namespace kestrapine {

class Button;
class MainUI;

/// The main screen's frame: the two bars, and the place of the panels under them.
struct MainView {
  MainUI& ui;
  /// Fills the safe area.
  Node& panels;
  Button& profileButton;
  Button& giftButton;
  Button& settingsButton;

  static MainView Build(Node& safeArea);
  /// Makes a button of the top bar open a popup.
  static void OpenOnClick(Button& button, Node::Builder popup, std::vector<SpriteAsset> pictures = {});
};

}  // namespace kestrapine
