/*
 * Turns the queue of input events into a state that holds still for one frame. `BeginFrame` drops
 * the changes of the last frame, ages the touches and applies events in order, until one would
 * hide an earlier one from the game. That event and those behind it wait for the next frame, so a
 * click whose press and release arrive together is still seen as both. The queries only read the
 * result.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <set>

#include "engine/input/InputQueue.h"

namespace kestrapine {
namespace {

/// What lasts from frame to frame.
struct State {
  // A lifted finger stays here as `Ended` for the rest of its frame.
  std::vector<Touch> touches;
  bool lastPointerWasFinger = false;
  Vec2 pointer{0};
  std::array<bool, 2> mouseButtons{};
  std::set<Key> heldKeys;
  std::string composition;
  std::optional<Rect> textEntryArea;
} state;

/// What is true of this frame only.
struct Changes {
  std::array<bool, 2> heldBefore{};
  bool mouseMoved = false;
  bool mouseButtonChanged = false;
  float wheel = 0;
  std::set<Key> pressedKeys;
  std::vector<Keystroke> keystrokes;
} changes;

// The pointer is good only until `touches` gains or loses an element.
Touch* FindTouch(int id) {
  const auto touch = std::find_if(state.touches.begin(), state.touches.end(),
                                  [id](const Touch& each) { return each.id == id; });
  return touch == state.touches.end() ? nullptr : &*touch;
}

bool AnyFingerIsDown() {
  return std::any_of(state.touches.begin(), state.touches.end(),
                     [](const Touch& touch) { return touch.phase != TouchPhase::Ended; });
}

// Each `Apply` returns false, having changed nothing, when its event has to wait for the next frame.

bool Apply(const FingerMove& event) {
  Touch* touch = FindTouch(event.id);
  if (!touch || touch->position == event.position) return true;
  // A new finger is first seen where it landed, so its movement waits a frame.
  if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended) return false;
  touch->phase = TouchPhase::Moved;
  // Several moves in one frame add up: steps of 10 and 5 give a delta of 15.
  touch->delta += event.position - touch->position;
  touch->position = event.position;
  return true;
}

bool Apply(const FingerDown& event) {
  // When the last finger has lifted in this frame, a new one waits, or the left button would seem
  // held throughout.
  if (!state.touches.empty() && !AnyFingerIsDown()) return false;
  if (const Touch* touch = FindTouch(event.id)) {
    // A finger already down has merely moved; an ended one with the same id must first be aged
    // away.
    return touch->phase != TouchPhase::Ended && Apply(FingerMove{event.id, event.position});
  }
  state.touches.push_back({.id = event.id, .position = event.position});
  state.lastPointerWasFinger = true;
  return true;
}

bool Apply(const FingerUp& event) {
  Touch* touch = FindTouch(event.id);
  if (!touch) return true;
  // Movement and lifting never share a frame. Down, move and up queued together take three frames.
  if (touch->phase != TouchPhase::Stationary) return false;
  touch->phase = TouchPhase::Ended;
  return true;
}

bool Apply(const MouseMove& event) {
  // While a finger is down, mouse moves are used up without effect. Once all have lifted they
  // wait, so the release is seen at the finger's place.
  if (!state.touches.empty()) return AnyFingerIsDown();
  if (event.position != state.pointer) {
    // Moving on now would show the press or release in the wrong place.
    if (changes.mouseButtonChanged) return false;
    changes.mouseMoved = true;
  }
  state.pointer = event.position;
  state.lastPointerWasFinger = false;
  return true;
}

// A frame takes one change of either button. A press may share it with the move that led there.
bool Apply(const MouseButtonChange& event) {
  bool& isDown = state.mouseButtons[static_cast<int>(event.button)];
  if (isDown == event.isDown) return true;
  // A drag sees its last movement before it ends.
  if (changes.mouseButtonChanged || (isDown && changes.mouseMoved)) return false;
  isDown = event.isDown;
  changes.mouseButtonChanged = true;
  state.lastPointerWasFinger = !state.touches.empty();
  return true;
}

bool Apply(const WheelTurn& event) {
  changes.wheel += event.notches;
  state.lastPointerWasFinger = !state.touches.empty();
  return true;
}

bool Apply(const KeyChange& event) {
  // A release never waits, so a quick tap can leave a key pressed in this frame yet no longer
  // held.
  if (!event.isDown) {
    state.heldKeys.erase(event.key);
    return true;
  }
  if (!state.heldKeys.contains(event.key)) {
    // A second press within one frame waits, as the set can show only one. Repeats of a held key
    // skip this and just add keystrokes.
    if (!changes.pressedKeys.insert(event.key).second) return false;
    state.heldKeys.insert(event.key);
  }
  changes.keystrokes.emplace_back(event.key);
  return true;
}

bool Apply(const TextTyped& event) {
  changes.keystrokes.emplace_back(event.text);
  state.composition.clear();
  return true;
}

bool Apply(const TextComposed& event) {
  state.composition = event.text;
  return true;
}

void AgeTouches() {
  std::erase_if(state.touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
  for (Touch& touch : state.touches) {
    touch.phase = TouchPhase::Stationary;
    touch.delta = Vec2(0);
  }
}

// The mean of all fingers, such as 200 for fingers at 100 and 300. One that ended in this frame
// still counts, which keeps the pointer in place for the release.
void MovePointerToFingers() {
  if (state.touches.empty()) return;
  Vec2 sum{0};
  for (const Touch& touch : state.touches) sum += touch.position;
  state.pointer = sum / static_cast<float>(state.touches.size());
}

bool WasHeld(MouseButton button) {
  return changes.heldBefore[static_cast<int>(button)];
}

}  // namespace

const std::vector<Touch>& Input::Touches() {
  return state.touches;
}

bool Input::IsTouchSupported() {
  return state.lastPointerWasFinger;
}

Vec2 Input::Pointer() {
  return state.pointer;
}

bool Input::IsHeld(MouseButton button) {
  // Fingers together act as one left button, so a second finger is no new press.
  return state.mouseButtons[static_cast<int>(button)] || (button == MouseButton::Left && AnyFingerIsDown());
}

bool Input::WasPressed(MouseButton button) {
  return IsHeld(button) && !WasHeld(button);
}

bool Input::WasReleased(MouseButton button) {
  return !IsHeld(button) && WasHeld(button);
}

float Input::Wheel() {
  return changes.wheel;
}

bool Input::IsHeld(Key key) {
  return state.heldKeys.contains(key);
}

bool Input::WasPressed(Key key) {
  return changes.pressedKeys.contains(key);
}

const std::vector<Keystroke>& Input::Keystrokes() {
  return changes.keystrokes;
}

const std::string& Input::Composition() {
  return state.composition;
}

void Input::SetTextEntryArea(std::optional<Rect> area) {
  state.textEntryArea = area;
  if (!area) state.composition.clear();
}

std::optional<Rect> Input::TextEntryArea() {
  return state.textEntryArea;
}

void Input::BeginFrame() {
  // What was held is noted before any event changes `state`; `WasPressed` and `WasReleased`
  // compare against it.
  changes = {.heldBefore = {IsHeld(MouseButton::Left), IsHeld(MouseButton::Right)}};
  AgeTouches();
  while (const InputEvent* event = InputQueue::Peek()) {
    // Leaving at the first refusal, rather than skipping it, keeps events of all kinds in order.
    if (!std::visit([](const auto& each) { return Apply(each); }, *event)) break;
    InputQueue::Pop();
  }
  MovePointerToFingers();
}

}  // namespace kestrapine
