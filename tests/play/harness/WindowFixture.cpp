/*
 * Runs a program on an Xvfb server of the fixture's own, steers it with `xdotool` and reads pixels
 * from the file that holds the server's screen. The server starts with the fixture; `Open` then
 * learns the display's number, starts the program and finds its window. Pointing and clicking need
 * that display to be set.
 */
#include "tests/play/harness/WindowFixture.h"

#include <csignal>
#include <cstring>
#include <thread>

#include <arpa/inet.h>

#include "engine/core/Files.h"

namespace kestrapine {

WindowFixture::~WindowFixture() {
  // The program goes first, while the server it draws on is still there.
  game.reset();
  // Asked nicely, it removes its socket.
  server.Signal(SIGTERM);
  server.Wait();
}

void WindowFixture::UseDisplay() {
  if (display) return;
  // Xvfb prints its number once it is ready, so this line also waits for the server.
  display = server.ReadLine();
  ASSERT_TRUE(display) << Files::Read(folder / "server log");
  setenv("DISPLAY", (":" + *display).c_str(), true);
  setenv("SDL_VIDEODRIVER", "x11", true);
  setenv("SDL_AUDIODRIVER", "dummy", true);
}

void WindowFixture::Open(std::vector<std::string> command) {
  // A failed assertion only returns from `UseDisplay`; the wrapper makes `Open` stop as well.
  ASSERT_NO_FATAL_FAILURE(UseDisplay());
  command.insert(command.end(), {"--data-dir", folder / "data"});
  game.emplace(std::move(command), folder / "log");
  ASSERT_TRUE(Eventually([this] {
    window = Xdo({"search", "--onlyvisible", "--name", "Kestrapine"});
    return !window.empty();
  })) << Files::Read(folder / "log");
  // Drops the line break that ends the output of `xdotool`.
  window.pop_back();
  Xdo({"windowmove", window, "0", "0", "windowfocus", window});
}

bool WindowFixture::Eventually(const std::function<bool()>& isSo) {
  // Sleeps add up to 60 seconds, 1200 times 50 milliseconds.
  for (int tries = 0; tries < 1200; ++tries) {
    if (isSo()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

std::string WindowFixture::Xdo(std::vector<std::string> words) {
  words.insert(words.begin(), "xdotool");
  return ChildProcess::Run(words).output;
}

void WindowFixture::PointAt(IVec2 point) {
  Xdo({"mousemove", std::to_string(point.x), std::to_string(point.y)});
}

void WindowFixture::Click(IVec2 point, const std::string& button) {
  PointAt(point);
  Xdo({"click", button});
}

Color WindowFixture::Pixel(IVec2 point) const {
  const std::string dump = Files::Read(folder / "Xvfb_screen0");
  const auto word = [&](std::size_t offset) {
    std::uint32_t value = 0;
    std::memcpy(&value, &dump.at(offset), sizeof value);
    return value;
  };
  const std::size_t headerSize = ntohl(word(0));
  const std::size_t rowSize = ntohl(word(48));
  const std::size_t paletteSize = ntohl(word(76)) * 12;
  // With rows of 3200 bytes, the point (10, 2) lies 2 * 3200 + 10 * 4 = 6440 bytes after the
  // palette.
  return Color::Hex(word(headerSize + paletteSize + point.y * rowSize + point.x * 4));
}

bool WindowFixture::Logs(const std::string& text) const {
  return Eventually([&] { return Files::Read(folder / "log").find(text) != text.npos; });
}

}  // namespace kestrapine
