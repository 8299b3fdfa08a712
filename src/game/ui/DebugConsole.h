#pragma once

#include "engine/core/Component.h"

namespace kestrapine {

class Icon;
class LogLineList;

/// The log over the game, opened from a small tab at the screen's left edge.
class DebugConsole : public Component {
 public:
  /// Puts the tab up for the rest of the process, in a debug build.
  static void Install();

 protected:
  void OnFrame() override;

 private:
  static void Build(Node& node);
  void BuildPanel(Node& parent);
  void ShowLog();

  Ref<Icon> tabIcon;
  Ref<Node> panel;
  Ref<LogLineList> lines;
  /// How many lines had been logged when the list was last filled.
  int shownCount = 0;
};

}  // namespace kestrapine
