/*
 * Turns script commands into events on the input queue. Nothing is acted on here: an event waits
 * until the queue is read. The finger commands share the set of ids that are down, which keeps
 * each finger to the order down, moves, up.
 */
#include <map>
#include <set>

#include <fmt/core.h>

#include "drive/Command.h"
#include "engine/input/InputQueue.h"

namespace kestrapine::drive {
namespace {

const std::map<std::string, Key> Keys{
    {"back", Key::Back}, {"enter", Key::Enter}, {"backspace", Key::Backspace}, {"delete", Key::Delete},
    {"left", Key::Left}, {"right", Key::Right}, {"home", Key::Home},           {"end", Key::End}};

std::set<int> fingersDown;

// Returns the id only if the finger is in the state the command needs. A second "down 1" without
// an "up 1" between fails, and so does "move 1" before any "down 1".
int Finger(const Call& call, bool mustBeDown) {
  const int id = call.arguments.Integer(0, 0);
  if (fingersDown.contains(id) == mustBeDown) return id;
  throw std::invalid_argument(fmt::format("finger {} is {} down", id, mustBeDown ? "not" : "already"));
}

const Command down("down ID X Y", [](Call& call) {
  // The event is complete before the id is recorded, so if reading the point throws, the finger
  // still counts as up.
  const FingerDown event{Finger(call, false), call.arguments.Point(1)};
  fingersDown.insert(event.id);
  InputQueue::Push(event);
});

const Command move("move ID X Y", [](Call& call) {
  InputQueue::Push(FingerMove{Finger(call, true), call.arguments.Point(1)});
});

const Command up("up ID", [](Call& call) {
  const FingerUp event{Finger(call, true)};
  fingersDown.erase(event.id);
  InputQueue::Push(event);
});

const Command mouse("mouse X Y [left|right]", [](Call& call) {
  InputQueue::Push(MouseMove{call.arguments.Point(0)});
  // Both buttons are reported every time, so "mouse 5 5" after "mouse 5 5 left" lets the left one
  // go.
  InputQueue::Push(MouseButtonChange{MouseButton::Left, call.arguments.Text(2) == "left"});
  InputQueue::Push(MouseButtonChange{MouseButton::Right, call.arguments.Text(2) == "right"});
});

const Command wheel("wheel N", [](Call& call) {
  InputQueue::Push(WheelTurn{static_cast<float>(call.arguments.Number(0))});
});

const Command type("type TEXT...", [](Call& call) { InputQueue::Push(TextTyped{call.arguments.Text(0)}); });

// A name that is not in Keys makes at() throw, so the map and this usage text must change
// together.
const Command key("key back|enter|backspace|delete|left|right|home|end",
                  [](Call& call) { InputQueue::PushKeyPress(Keys.at(call.arguments.Text(0))); });

}  // namespace
}  // namespace kestrapine::drive
