/*
 * Plays the showcase program twice over: through the driver's commands, and in a real window with
 * mouse and keyboard events. Both ways share the pixel positions and judge the picture by the hue
 * found there, with the log as a second witness. Driven tests read a result straight after a
 * command, while windowed ones poll until it appears.
 */
#include <csignal>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "engine/render/Picture.h"
#include "tests/play/harness/Player.h"
#include "tests/play/harness/WindowFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace kestrapine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Pixels of the showcase, from the top left.
constexpr IVec2 OnBlock{270, 180};
constexpr IVec2 InSun{180, 180};
constexpr IVec2 InShadow{360, 180};
constexpr IVec2 OnButton{40, 370};
constexpr IVec2 OnToggle{400, 370};
constexpr IVec2 OnInput{270, 450};
constexpr IVec2 OnPager{500, 560};
constexpr IVec2 OnFirstRow{400, 660};

/// The primary colour that outweighs the other two, if any.
std::string Hue(Color color) {
  // The factor of two leaves room for shading: (0.8, 0.2, 0.1) is red, as 0.8 exceeds 0.6, but
  // (0.8, 0.3, 0.2) is grey, as 0.8 falls short of 1. Black is grey too.
  if (color.r > 2 * (color.g + color.b)) return "red";
  if (color.g > 2 * (color.r + color.b)) return "green";
  if (color.b > 2 * (color.r + color.g)) return "blue";
  return "grey";
}

class DrivenShowcase : public testing::Test {
 protected:
  DrivenShowcase() { player.WaitForScene("Showcase"); }

  // Takes a new screenshot on each call, so two pixels in one comparison come from two pictures.
  Color Pixel(IVec2 point) {
    player.Screenshot(folder / "shot.png");
    return Picture::FromFileBytes(Files::Read(folder / "shot.png")).At(point.x, point.y);
  }

  // An accepted command yields an empty string, which fails the callers' checks for a reason.
  std::string Refusal(const std::string& command) { return player.Try(command).value("error", ""); }

  TempFolder folder;
  Player player{{.program = "showcase"}};
};

TEST_F(DrivenShowcase, EachControlAnswersAFingerAndChangesThePicture) {
  EXPECT_LT(Pixel(InShadow).g, Pixel(InSun).g - 0.1f);
  EXPECT_EQ(Hue(Pixel(OnBlock)), "red");
  player.Tap("paintButton");
  EXPECT_EQ(Hue(Pixel(OnBlock)), "green");

  player.Tap("veilToggle");
  EXPECT_TRUE(player.Look()["veilToggle"].on);
  // The veil now lies over the paint button and stays on, so the controls used below must be clear
  // of it.
  EXPECT_EQ(Hue(Pixel(OnButton)), "blue");

  player.Tap("nameInput");
  player.Type("작은 farm!");
  player.Do("key backspace");
  player.PressEnter();
  EXPECT_EQ(player.Text("nameInput"), "작은 farm");
  EXPECT_THAT(player.Log(), HasSubstr("Named 작은 farm."));

  player.ScrollTo("pager", "page#3");
  EXPECT_EQ(Hue(Pixel(OnPager)), "blue");

  for (const std::string row : {"20", "9", "1"}) {
    player.Tap(player.ScrollTo("list", "row#" + row).path);
    // The full stop ends the number, so that a line about row 10 could not pass for row 1.
    EXPECT_THAT(player.Log(), HasSubstr("Chose row " + row + "."));
  }
}

TEST_F(DrivenShowcase, ATapGoesOnlyWhereAFingerCould) {
  EXPECT_THAT(Refusal("tap Button"), HasSubstr("no control"));
  EXPECT_THAT(Refusal("tap row"), HasSubstr("canvas/list/rows/row#1, canvas/list/rows/row#2"));
  EXPECT_THAT(Refusal("tap row#20"), HasSubstr("not visible"));
  player.Tap("veilToggle");
  EXPECT_THAT(Refusal("tap paintButton"), HasSubstr("covered by canvas/veil"));
  EXPECT_EQ(Hue(Pixel(OnBlock)), "red");
}

TEST_F(DrivenShowcase, FaultyTextsAreFound) {
  player.ExpectReadable();
  player.Tap("veilToggle");
  // The veil brings these three faults into view; ElementsAre allows no others and fixes their
  // order.
  EXPECT_THAT(player.Look().TextFaults(),
              ElementsAre(HasSubstr("overflows"), HasSubstr("shows a key"), HasSubstr("lacks a glyph")));
}

TEST_F(DrivenShowcase, OnlyFramesThatChangeAreDrawnAndNoneWhilePaused) {
  // The first "stats" starts the count afresh and its answer is dropped, so the second covers just
  // the second between them.
  const auto drawnInASecond = [this] {
    player.Do("stats");
    player.Wait(1);
    return player.Do("stats").at("drawnFrames").get<int>();
  };
  player.Do("draw on");
  EXPECT_EQ(drawnInASecond(), 1);
  EXPECT_EQ(drawnInASecond(), 0);

  player.Do("pause");
  player.Do("mouse 270 100");
  player.Do("wheel -3");
  EXPECT_EQ(drawnInASecond(), 0);
  player.Do("resume");
  EXPECT_GT(drawnInASecond(), 0);
  // The wheel turned during the pause, so the list must have kept that movement and scrolled after
  // resuming.
  EXPECT_EQ(Hue(Pixel(OnFirstRow)), "green");
}

class WindowedShowcase : public WindowFixture {
 protected:
  void SetUp() override { Open({ChildProcess::Built("showcase"), "window"}); }

  bool Turns(IVec2 point, const std::string& hue) const {
    return Eventually([&] { return Hue(Pixel(point)) == hue; });
  }
};

TEST_F(WindowedShowcase, EachControlAnswersTheMouseAndTheKeyboard) {
  ASSERT_TRUE(Turns(OnBlock, "red"));
  EXPECT_TRUE(Eventually([this] { return Pixel(InShadow).g < Pixel(InSun).g - 0.1f; }));
  Click(OnButton);
  EXPECT_TRUE(Turns(OnBlock, "green"));

  Click(OnToggle);
  ASSERT_TRUE(Turns(OnButton, "blue"));
  Click(OnInput);
  // Waits for the dark caret at the field's left edge, since keys sent before the field has focus
  // would be lost.
  ASSERT_TRUE(Eventually([this] { return Pixel({21, OnInput.y}).g < 0.5f; })) << "no caret";
  Xdo({"key", "F", "a", "r", "n", "BackSpace", "m", "Return"});
  EXPECT_TRUE(Logs("Named Farm."));

  // Button 5 is the wheel turned down in X11.
  Click(OnFirstRow, "5");
  Click(OnFirstRow, "5");
  EXPECT_TRUE(Turns(OnFirstRow, "green"));

  PointAt(OnPager);
  Xdo({"mousedown", "1"});
  // With the button held, the pointer goes from x 500 to 450 and then to 50, dragging the pages
  // left.
  PointAt(OnPager - IVec2(50, 0));
  PointAt(OnPager - IVec2(450, 0));
  Xdo({"mouseup", "1"});
  EXPECT_TRUE(Turns({5, OnPager.y}, "green"));
}

TEST_F(WindowedShowcase, FollowsTheWindowsLife) {
  ASSERT_TRUE(Turns(OnBlock, "red"));
  Xdo({"windowsize", window, "270", "480"});
  // The picture shrinks with the window, so positions are halved: OnBlock becomes (135, 90).
  ASSERT_TRUE(Turns(OnBlock / 2, "red"));
  Click(OnButton / 2);
  ASSERT_TRUE(Turns(OnBlock / 2, "green"));

  Xdo({"windowunmap", window});
  EXPECT_TRUE(Logs("Paused."));
  // With the window unmapped, neither red nor green may remain on the screen; the green that
  // returns below shows that the paint outlived the pause.
  EXPECT_TRUE(Turns(OnBlock / 2, "grey"));
  Xdo({"windowmap", window});
  EXPECT_TRUE(Logs("Resumed."));
  EXPECT_TRUE(Turns(OnBlock / 2, "green"));

  game->Signal(SIGTERM);
  // A process that SIGTERM ends by default has no exit code of 0, so this needs the game to handle
  // the signal and quit in order.
  EXPECT_EQ(game->Wait(), 0) << Files::Read(folder / "log");
  EXPECT_TRUE(Logs("Quit."));
}

}  // namespace
}  // namespace kestrapine
