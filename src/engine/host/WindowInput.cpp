#include "engine/host/WindowInput.h"

#include <map>
#include <optional>
#include <utility>

#include <SDL.h>

#include "engine/core/Screen.h"
#include "engine/input/InputQueue.h"

// Last: it brings the window system's headers, whose macros would clash with names of ours.
#include <SDL_syswm.h>

namespace kestrapine {
namespace {

const std::map<SDL_Keycode, Key> Keys{{SDLK_ESCAPE, Key::Back},
                                      {SDLK_AC_BACK, Key::Back},
                                      {SDLK_RETURN, Key::Enter},
                                      {SDLK_KP_ENTER, Key::Enter},
                                      {SDLK_BACKSPACE, Key::Backspace},
                                      {SDLK_DELETE, Key::Delete},
                                      {SDLK_LEFT, Key::Left},
                                      {SDLK_RIGHT, Key::Right},
                                      {SDLK_HOME, Key::Home},
                                      {SDLK_END, Key::End},
                                      {SDLK_q, Key::Q},
                                      {SDLK_e, Key::E}};

/// From a share of the window, counted from its top left.
Vec2 ToScreen(Vec2 share) {
  return Vec2(share.x, 1 - share.y) * Vec2(Screen::Size());
}

void QueueMouseAt(IVec2 pixel, IVec2 windowSize) {
  InputQueue::Push(MouseMove{ToScreen((Vec2(pixel) + 0.5f) / Vec2(windowSize))});
}

/// Where the window system put the latest press of a mouse button or turn of the wheel. SDL gives such an
/// event the place of the latest motion instead, which is stale once the window has moved under a pointer
/// at rest: the window opens in one place and is moved to another, and the press would land where the
/// pointer stood in the first.
std::optional<IVec2> pressedAt;

void NoteSystemEvent(const SDL_SysWMmsg& message) {
#if defined(SDL_VIDEO_DRIVER_X11)
  if (message.subsystem != SDL_SYSWM_X11) return;
  const XEvent& event = message.msg.x11.event;
  if (event.type == ButtonPress || event.type == ButtonRelease)
    pressedAt = IVec2(event.xbutton.x, event.xbutton.y);
#endif
}

/// Where the press or wheel event that SDL gives now happened.
IVec2 TakePressPlace(IVec2 sdlPlace) {
  return std::exchange(pressedAt, std::nullopt).value_or(sdlPlace);
}

void QueueButton(const SDL_MouseButtonEvent& event, IVec2 windowSize) {
  const IVec2 place = TakePressPlace({event.x, event.y});
  if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT) return;
  QueueMouseAt(place, windowSize);
  const MouseButton button = event.button == SDL_BUTTON_LEFT ? MouseButton::Left : MouseButton::Right;
  InputQueue::Push(MouseButtonChange{button, event.state == SDL_PRESSED});
}

void QueueFinger(const SDL_TouchFingerEvent& event) {
  // A touchpad's fingers are not on the picture; it moves the mouse.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  const int id = static_cast<int>(event.fingerId);
  const Vec2 position = ToScreen({event.x, event.y});
  if (event.type == SDL_FINGERDOWN) InputQueue::Push(FingerDown{id, position});
  if (event.type == SDL_FINGERMOTION) InputQueue::Push(FingerMove{id, position});
  if (event.type == SDL_FINGERUP) InputQueue::Push(FingerUp{id});
}

/// Takes over a text that SDL has allocated.
std::string Adopt(char* text) {
  const std::string copy = text;
  SDL_free(text);
  return copy;
}

bool IsPaste(const SDL_Keysym& key) {
  return (key.sym == SDLK_v && (key.mod & (KMOD_CTRL | KMOD_GUI))) ||
         (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT)) || key.sym == SDLK_PASTE;
}

void QueueKey(const SDL_KeyboardEvent& event) {
  const bool isDown = event.state == SDL_PRESSED;
  if (isDown && IsPaste(event.keysym) && SDL_HasClipboardText()) {
    return InputQueue::Push(TextTyped{Adopt(SDL_GetClipboardText())});
  }
  const auto key = Keys.find(event.keysym.sym);
  if (key != Keys.end()) InputQueue::Push(KeyChange{key->second, isDown});
}

}  // namespace

void QueueWindowInput(const SDL_Event& event, IVec2 windowSize) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return QueueMouseAt({event.motion.x, event.motion.y}, windowSize);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return QueueButton(event.button, windowSize);
    case SDL_MOUSEWHEEL:
      QueueMouseAt(TakePressPlace({event.wheel.mouseX, event.wheel.mouseY}), windowSize);
      return InputQueue::Push(WheelTurn{event.wheel.preciseY});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return QueueFinger(event.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return QueueKey(event.key);
    case SDL_TEXTINPUT:
      return InputQueue::Push(TextTyped{event.text.text});
    case SDL_TEXTEDITING:
      return InputQueue::Push(TextComposed{event.edit.text});
    case SDL_TEXTEDITING_EXT:
      return InputQueue::Push(TextComposed{Adopt(event.editExt.text)});
    case SDL_SYSWMEVENT:
      return NoteSystemEvent(*event.syswm.msg);
  }
}

}  // namespace kestrapine
