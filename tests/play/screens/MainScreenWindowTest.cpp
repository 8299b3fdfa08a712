#include <thread>

#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "tests/play/harness/WindowFixture.h"
#include "tests/play/steps/MainSteps.h"

namespace kestrapine {
namespace {

using testing::HasSubstr;
using testing::Not;

class MainScreenInAWindow : public WindowFixture {
 protected:
  /// Stores the twin's save in the window's data folder.
  void CopySave(Player& twin) {
    const std::filesystem::path prefs = folder / "prefs.json";
    Files::Write(prefs, Json{{"savedata", twin.Save().dump()}}.dump());
    ChildProcess driver(
        {ChildProcess::Built("kestrapine-drive"), "--data-dir", folder / "data", "--prefs", prefs},
        folder / "log");
    driver.WriteLine("quit");
    ASSERT_EQ(driver.Wait(), 0);
  }

  std::string Events() const { return Files::Read(folder / "data/events.jsonl"); }
};

TEST_F(MainScreenInAWindow, AClickGoesWhereThePointerIsThoughTheWindowMovedUnderIt) {
  const std::string bakery = "0060_MorningBakery";
  Player twin = PlayerInMain();
  const Vec2 card = twin.WaitFor(CellOf(bakery)).Center();
  const IVec2 onCard(card.x, 960 - card.y);
  ASSERT_NO_FATAL_FAILURE(CopySave(twin));

  // The window opens in the middle of the display, under a pointer that then stays still while the
  // window is moved to the corner: the card comes to rest under it with no motion at all.
  ASSERT_NO_FATAL_FAILURE(UseDisplay());
  PointAt(onCard);
  ASSERT_NO_FATAL_FAILURE(Open({ChildProcess::Built("kestrapine")}));
  ASSERT_TRUE(Eventually([this] {
    return Pixel({4, 955}) == Color::White();
  })) << "The catalogue never showed";
  // The cards slide in.
  std::this_thread::sleep_for(std::chrono::seconds(1));
  Xdo({"click", "1"});
  const std::string entered = R"("event":"diorama_enter","parameters":{"id":")";
  EXPECT_TRUE(Eventually([&] { return Events().find(entered) != std::string::npos; }));
  EXPECT_THAT(Events(), HasSubstr(entered + bakery + '"'));
  EXPECT_THAT(Files::Read(folder / "log"), Not(HasSubstr("[error]")));
}

}  // namespace
}  // namespace kestrapine
