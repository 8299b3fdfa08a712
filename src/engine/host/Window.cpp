/*
 * Opens an SDL window with an OpenGL ES context and sorts SDL's events into news for the caller,
 * input for the queue and display facts for `Screen`. Video, window and context are made in that
 * order, as each needs the one before, and are destroyed in reverse. Each `ReadEvents` first
 * brings text entry in line with what `Input` asks for, then empties SDL's queue.
 */
#include "engine/host/Window.h"

#include <stdexcept>

#include <SDL.h>
#include <fmt/core.h>

#include "engine/core/Screen.h"
#include "engine/host/WindowInput.h"
#include "engine/input/Input.h"
#include "engine/render/Picture.h"

namespace kestrapine {
namespace {

constexpr int LongestWaitMilliseconds = 1000;

constexpr IVec2 SmallestWindow{180, 240};
/// Leaves room for the title bar.
constexpr float LargestShareOfDesktop = 0.94f;

// SDL keeps only its latest error, so call this before any other SDL call that may fail.
[[noreturn]] void Fail(std::string_view problem) {
  throw std::runtime_error(fmt::format("{}: {}", problem, SDL_GetError()));
}

[[noreturn]] void FailForOpenGl() {
  Fail("There is no usable OpenGL ES 3.0");
}

/// A portrait window is taller than many a laptop's screen.
IVec2 FitDesktop(IVec2 size) {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
  const Vec2 room = Vec2(desktop.w, desktop.h) * LargestShareOfDesktop / Vec2(size);
  // One factor for both sides keeps the shape, and the 1 keeps a small window from growing. For
  // 540 x 960 on a usable 1366 x 768 the height decides: 768 * 0.94 / 960 = 0.752, so about 406 x
  // 722.
  return Vec2(size) * std::min({1.0f, room.x, room.y});
}

SDL_Window* OpenWindow(const std::string& title, IVec2 size, bool offscreen) {
  // SDL reads these attributes when it makes the window and context, so they must be set first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  // The window only receives finished pictures.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  if (!offscreen) size = FitDesktop(size);
  SDL_Window* window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) FailForOpenGl();
  if (!offscreen) SDL_SetWindowMinimumSize(window, SmallestWindow.x, SmallestWindow.y);
  return window;
}

// SDL can start successfully with a driver that shows nothing, and only the driver's name tells.
bool HasDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return driver != "offscreen" && driver != "dummy";
}

IVec2 SizeOf(SDL_Window* window) {
  IVec2 size;
  SDL_GetWindowSize(window, &size.x, &size.y);
  return size;
}

// Of several events in one read the last decides: minimised and then restored gives false. With
// none of them `minimised` stays empty, which means no change.
void Note(const SDL_WindowEvent& event, Window::News& news) {
  switch (event.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      news.needsRepainting = true;
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      news.minimised = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      news.minimised = false;
      break;
  }
}

}  // namespace

Window::Video::Video(bool offscreen) {
  if (offscreen) {
    // The override priority also beats a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // SDL's handlers would turn an interrupt into a quit event, which a caller that only uses
    // `Engine::Step` never reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  // `Input` makes the fingers drive the pointer itself.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The click that brings the window to the front also counts as a press.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Long compositions then arrive whole as `SDL_TEXTEDITING_EXT` instead of in pieces of a fixed
  // size.
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
  // They say where a press really was; see `QueueWindowInput`.
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  if (!offscreen && !HasDisplay()) {
    // A constructor that throws gets no destructor call, so SDL is shut down here.
    SDL_Quit();
    throw std::runtime_error("There is no display to open a window on");
  }
}

Window::Video::~Video() {
  SDL_Quit();
}

Window::Window(const std::string& title, IVec2 size, bool offscreen)
    : video(offscreen),
      window(OpenWindow(title, size, offscreen), SDL_DestroyWindow),
      context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext) {
  if (!context) FailForOpenGl();
  SDL_GL_SetSwapInterval(1);
  // SDL may start with text input on; here it is on only while there is a text entry area.
  SDL_StopTextInput();
  ReportDisplay();
}

void Window::SetIcon(Picture icon) {
  // The surface borrows the picture's pixels, four bytes each, so `icon` must outlive it.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.Bytes(), icon.Width(), icon.Height(), 32,
                                                            icon.Width() * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window.get(), surface);
  SDL_FreeSurface(surface);
}

Window::News Window::ReadEvents(bool wait) {
  FollowTextEntry();
  // Without an event to fill, SDL leaves what it found in the queue for the loop below.
  if (wait) SDL_WaitEventTimeout(nullptr, LongestWaitMilliseconds);
  News news;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) news.closed = true;
    if (event.type == SDL_WINDOWEVENT) Note(event.window, news);
    QueueWindowInput(event, SizeOf(window.get()));
  }
  // After the loop, so a burst of resize events costs one report.
  if (news.needsRepainting) ReportDisplay();
  return news;
}

void Window::Swap() {
  SDL_GL_SwapWindow(window.get());
}

void Window::ReportDisplay() {
  // Starts from the last report, so an unknown density keeps its former value, while an unknown
  // refresh rate goes back to the default.
  Display display = Screen::GetDisplay();
  SDL_GL_GetDrawableSize(window.get(), &display.size.x, &display.size.y);
  const int index = SDL_GetWindowDisplayIndex(window.get());
  float dpi = 0;
  const bool knowsDpi = SDL_GetDisplayDPI(index, &dpi, nullptr, nullptr) == 0;
  if (knowsDpi && dpi > 0) display.dpi = dpi;
  // A virtual display may give 0.
  SDL_DisplayMode mode;
  const bool knowsRate = SDL_GetCurrentDisplayMode(index, &mode) == 0;
  display.refreshRate = knowsRate && mode.refresh_rate > 0 ? mode.refresh_rate : Display{}.refreshRate;
  Screen::SetDisplay(display);
}

void Window::FollowTextEntry() {
  const std::optional<Rect> area = Input::TextEntryArea();
  // This runs on every read, but SDL is told only of changes.
  if (area == textEntryArea) return;
  textEntryArea = area;
  if (!area) return SDL_StopTextInput();
  const Vec2 scale = Vec2(SizeOf(window.get())) / Vec2(Screen::Size());
  // `Screen` counts y from the bottom and SDL from the top. With a screen 1000 high in a window
  // 500 high, an area whose upper edge is at 300 starts at (1000 - 300) * 0.5 = 350.
  const IVec2 topLeft = Vec2(area->x, Screen::Height() - area->Max().y) * scale;
  const IVec2 size = area->Size() * scale;
  const SDL_Rect place{topLeft.x, topLeft.y, size.x, size.y};
  SDL_SetTextInputRect(&place);
  if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

}  // namespace kestrapine
