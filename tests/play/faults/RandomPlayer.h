#pragma once

#include <deque>
#include <functional>
#include <map>
#include <random>

#include "tests/play/harness/Player.h"

namespace kestrapine {

/// Plays by chance, as a small child would. The same seed on the same game gives the same inputs.
class RandomPlayer {
 public:
  RandomPlayer(Player& player, int seed);

  /// One gesture, key, pause or change of network, and the moment after it. A game that the input makes
  /// quit is started again.
  void Act();
  /// Reaches the catalogue by going back, closing things and finishing a lesson that cannot be left.
  /// Throws where that leads nowhere.
  void FindWayHome();

  /// For a failure's message.
  std::string LatestInputs() const;

 private:
  struct Control {
    std::string path;
    Rect rect;
  };

  void LookAround();
  const Control* Find(const std::string& pathEnding) const;
  bool IsHome() const;
  void StepTowardsHome();
  void FollowLesson();
  void OutlivingQuit(const std::function<void()>& play);

  void TapControl();
  void TapAnywhere();
  void TapRapidly();
  void TapTwoAtOnce();
  void Drag();
  void Pinch();
  void UseMouse();
  void MovePiece();
  void Type();
  void GoBack();
  void Pause();
  void ChangeNetwork();
  void Draw();
  void Idle();

  /// Now and then does something else while the first finger is down.
  void MaybeInterrupt();
  /// Takes a piece to its place, or else moves on to where one can be taken. False outside a puzzle.
  bool WorkOnPuzzle(bool isCareful);

  /// Favours those that have been touched least.
  const Control& ChooseControl();
  /// Anywhere, when the screen has none.
  Vec2 OnSomeControl();
  Vec2 Anywhere();
  Vec2 Near(Vec2 point);
  int Below(int end) { return random() % end; }
  bool OneIn(int cases) { return Below(cases) == 0; }
  /// The same as `Player::Do`, and remembered for `LatestInputs`.
  void Send(const std::string& command);
  void Send(const std::string& command, Vec2 point);
  void Tap(Vec2 point, int finger = 0);
  /// With the first finger.
  void Slide(Vec2 from, Vec2 to);

  Player& player;
  std::mt19937 random;
  Vec2 screenSize;
  std::string scene;
  std::vector<Control> controls;
  std::map<std::string, int> timesTouched;
  std::deque<std::string> latestInputs;
};

}  // namespace kestrapine
