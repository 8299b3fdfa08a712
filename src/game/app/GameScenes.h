#pragma once

namespace kestrapine {

class Node;

/// The game's three scenes. Each builder has a source file of its own.
class GameScenes {
 public:
  /// The loading scene gets index 0.
  static void Register();

 private:
  static void BuildLoading(Node& root);
  static void BuildMain(Node& root);
  static void BuildPuzzle(Node& root);
};

}  // namespace kestrapine
