/*
 * Feeds events into the queue and checks what the game sees of them frame by frame. Events wait in
 * InputQueue until Input::BeginFrame takes them up, and it may leave some for later frames so that
 * no press or release is lost. Fingers also act as the left mouse button and move the pointer.
 */
#include <gmock/gmock.h>

#include "engine/input/InputQueue.h"

namespace kestrapine {
namespace {

using testing::ElementsAre;

// Queues the events and begins one frame. Without arguments it lets a frame take up what is still
// waiting.
void Frame(std::initializer_list<InputEvent> events = {}) {
  for (const InputEvent& event : events) InputQueue::Push(event);
  Input::BeginFrame();
}

/// One letter a frame: Pressed, Held, Released or idle.
std::string LeftButtonStory(int frames) {
  std::string story;
  for (int frame = 0; frame < frames; ++frame) {
    Frame();
    const MouseButton left = MouseButton::Left;
    // The first match wins, so a button that is pressed and held in the same frame is written as
    // P.
    story += Input::WasPressed(left) ? 'P' : Input::IsHeld(left) ? 'H' : Input::WasReleased(left) ? 'R' : '-';
  }
  return story;
}

TEST(Input, QuickTapsAndClicksAreAllSeen) {
  for (const int finger : {3, 4}) {
    InputQueue::Push(FingerDown{finger, {10, 10}});
    InputQueue::Push(FingerUp{finger});
  }
  // Two taps arrive before a single frame has begun. Press and release are spread over frames of
  // their own, which gives four frames and then an idle one.
  EXPECT_EQ(LeftButtonStory(5), "PRPR-");

  for (const bool isDown : {true, false, true, false}) {
    InputQueue::Push(MouseButtonChange{MouseButton::Left, isDown});
  }
  EXPECT_EQ(LeftButtonStory(5), "PRPR-");
}

TEST(Input, AFlickWithinOneFrameKeepsItsStartAndItsEnd) {
  // The whole flick falls into one frame, but is told over three: it begins where the finger came
  // down, moves, and ends.
  Frame({FingerDown{7, {10, 10}}, FingerMove{7, {20, 10}}, FingerMove{7, {50, 30}}, FingerUp{7}});
  EXPECT_EQ(Input::Touches().at(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::Pointer(), Vec2(10, 10));
  Frame();
  EXPECT_EQ(Input::Touches().at(0).phase, TouchPhase::Moved);
  // Both moves are joined into one, from (10, 10) to (50, 30).
  EXPECT_EQ(Input::Touches().at(0).delta, Vec2(40, 20));
  Frame();
  EXPECT_EQ(Input::Touches().at(0).phase, TouchPhase::Ended);
  Frame();
  EXPECT_TRUE(Input::Touches().empty());
  // The pointer stays where the last finger left it.
  EXPECT_EQ(Input::Pointer(), Vec2(50, 30));
}

TEST(Input, AClickIsSeenWhereItHappened) {
  Frame({MouseMove{{5, 5}}, MouseButtonChange{MouseButton::Right, true}, MouseMove{{90, 90}}});
  EXPECT_TRUE(Input::WasPressed(MouseButton::Right));
  // The move to (90, 90) came after the press and has to wait, or the click would be seen in the
  // wrong place.
  EXPECT_EQ(Input::Pointer(), Vec2(5, 5));
}

TEST(Input, FingersDriveThePointerTogetherUntilTheMouseTakesOver) {
  Frame({FingerDown{0, {0, 0}}});
  Frame({FingerDown{1, {100, 50}}});
  EXPECT_EQ(Input::Touches().at(0).phase, TouchPhase::Stationary);
  // With two fingers down the pointer lies midway between them, and it jumps to the remaining one
  // when the other is lifted.
  EXPECT_EQ(Input::Pointer(), Vec2(50, 25));
  EXPECT_TRUE(Input::IsTouchSupported());

  InputQueue::Push(FingerUp{0});
  // Lifting one of two fingers does not release the button. That happens with the last one.
  EXPECT_EQ(LeftButtonStory(2), "HH");
  EXPECT_EQ(Input::Pointer(), Vec2(100, 50));
  InputQueue::Push(FingerUp{1});
  EXPECT_EQ(LeftButtonStory(1), "R");

  Frame({WheelTurn{1}, WheelTurn{2}});
  EXPECT_EQ(Input::Wheel(), 3);
  // A turn of the wheel shows that a mouse is in use, which ends the touch mode.
  EXPECT_FALSE(Input::IsTouchSupported());
  Frame();
  EXPECT_EQ(Input::Wheel(), 0);
}

TEST(Input, TypingKeepsItsOrderAndARepeatIsNoNewPress) {
  Frame({TextComposed{"하"}});
  EXPECT_EQ(Input::Composition(), "하");
  Frame({TextTyped{"한"}, KeyChange{Key::Backspace, true}, TextTyped{"a"}});
  EXPECT_THAT(Input::Keystrokes(), ElementsAre(Keystroke("한"), Keystroke(Key::Backspace), Keystroke("a")));
  // The finished syllable replaces the one being composed, so no composition is left.
  EXPECT_EQ(Input::Composition(), "");

  // The key has not been let go since the last frame, so this is a repeat: it counts as a
  // keystroke for typing, but not as a press.
  Frame({KeyChange{Key::Backspace, true}});
  EXPECT_THAT(Input::Keystrokes(), ElementsAre(Keystroke(Key::Backspace)));
  EXPECT_FALSE(Input::WasPressed(Key::Backspace));
}

TEST(Input, TwoQuickPressesOfBackAreTwo) {
  InputQueue::PushKeyPress(Key::Back);
  InputQueue::PushKeyPress(Key::Back);
  // Two whole presses are queued at once, and each is seen in a frame of its own.
  for (const bool pressed : {true, true, false}) {
    Frame();
    EXPECT_EQ(Input::WasPressed(Key::Back), pressed);
  }
}

}  // namespace
}  // namespace kestrapine
