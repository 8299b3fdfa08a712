#pragma once

#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace kestrapine {

/// A program in a real window, on a display server of its own whose picture is a file. Points are pixels
/// from the top left.
class WindowFixture : public testing::Test {
 protected:
  ~WindowFixture() override;

  /// Points the display of what is run from here on, `xdotool` among them, at the server. `Open` does it
  /// where it has not been done.
  void UseDisplay();
  /// Starts the program on the data folder `folder / "data"`, waits for its window and moves it to the
  /// top left.
  void Open(std::vector<std::string> command);

  static bool Eventually(const std::function<bool()>& isSo);
  static std::string Xdo(std::vector<std::string> words);
  static void PointAt(IVec2 point);
  static void Click(IVec2 point, const std::string& button = "1");

  Color Pixel(IVec2 point) const;
  /// Waits for the text to show in the log.
  bool Logs(const std::string& text) const;

  TempFolder folder;
  ChildProcess server{{"Xvfb", "-displayfd", "1", "-screen", "0", "800x1100x24", "-fbdir", folder.Path(),
                       "-noreset", "-nolisten", "tcp"},
                      folder / "server log"};
  std::optional<ChildProcess> game;
  std::string window;

 private:
  /// Its number.
  std::optional<std::string> display;
};

}  // namespace kestrapine
