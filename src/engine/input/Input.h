#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/math/Math.h"
#include "engine/math/Rect.h"

namespace kestrapine {

enum class MouseButton { Left, Right };

enum class Key { Back, Enter, Backspace, Delete, Left, Right, Home, End, Q, E };

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  /// The same from `Began` to `Ended`.
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0};
  /// Since the last frame.
  Vec2 delta{0};
};

/// Typed or pasted text in UTF-8, or a key going down or repeating.
using Keystroke = std::variant<std::string, Key>;

/// The state of the mouse, fingers and keys in this frame, as `InputQueue` fed it. Positions are screen
/// points. A finger or mouse button never goes down and up in the same frame, however quick the tap.
class Input {
 public:
  /// In the order they went down. A lifted finger is still listed for one frame.
  static const std::vector<Touch>& Touches();
  /// True while the latest pointer input was a finger.
  static bool IsTouchSupported();

  /// The mouse, or the mean of the fingers.
  static Vec2 Pointer();
  /// The left button also follows the fingers: down with the first, up with the last.
  static bool IsHeld(MouseButton button);
  static bool WasPressed(MouseButton button);
  static bool WasReleased(MouseButton button);
  /// Notches turned in this frame; away from the player is positive.
  static float Wheel();

  static bool IsHeld(Key key);
  /// Not true again while the key repeats.
  static bool WasPressed(Key key);

  /// What a text field has to apply in this frame, in order.
  static const std::vector<Keystroke>& Keystrokes();
  /// What the input method is still composing. It arrives as a keystroke when it is settled.
  static const std::string& Composition();
  /// A text field gives its place on the screen while it has the focus, and nothing afterwards. This
  /// brings up the input method or on-screen keyboard.
  static void SetTextEntryArea(std::optional<Rect> area);
  static std::optional<Rect> TextEntryArea();

  /// Takes this frame's share of the queue.
  static void BeginFrame();
};

}  // namespace kestrapine
