/*
 * A first-in, first-out queue of input events that the whole program shares.
 */
#include "engine/input/InputQueue.h"

#include <deque>

namespace kestrapine {
namespace {

std::deque<InputEvent> events;

}  // namespace

void InputQueue::Push(InputEvent event) {
  events.push_back(std::move(event));
}

void InputQueue::PushKeyPress(Key key) {
  Push(KeyChange{key, true});
  Push(KeyChange{key, false});
}

const InputEvent* InputQueue::Peek() {
  return events.empty() ? nullptr : &events.front();
}

// The queue must not be empty, and the pointer that `Peek` gave for this event is dead afterwards.
void InputQueue::Pop() {
  events.pop_front();
}

}  // namespace kestrapine
