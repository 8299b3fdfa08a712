#pragma once

#include <string>
#include <variant>

#include "engine/input/Input.h"

namespace kestrapine {

struct FingerDown {
  int id;
  Vec2 position;
};

struct FingerMove {
  int id;
  Vec2 position;
};

struct FingerUp {
  int id;
};

struct MouseMove {
  Vec2 position;
};

struct MouseButtonChange {
  MouseButton button;
  bool isDown;
};

struct WheelTurn {
  float notches;
};

/// Going down while it is held is a repeat.
struct KeyChange {
  Key key;
  bool isDown;
};

struct TextTyped {
  std::string text;
};

struct TextComposed {
  std::string text;
};

using InputEvent = std::variant<FingerDown, FingerMove, FingerUp, MouseMove, MouseButtonChange, WheelTurn,
                                KeyChange, TextTyped, TextComposed>;

/// The one way into `Input`, for a window and for a script alike. An event takes effect in the next
/// frame, or in a later one if it would hide an earlier event from the game.
class InputQueue {
 public:
  static void Push(InputEvent event);
  /// Down and up again.
  static void PushKeyPress(Key key);

  /// The oldest event; null when there is none.
  static const InputEvent* Peek();
  static void Pop();
};

}  // namespace kestrapine
