#include <gtest/gtest.h>

#include "tests/play/steps/ContestSteps.h"
#include "tests/play/steps/EditorSteps.h"
#include "tests/support/LongRun.h"

namespace kestrapine {
namespace {

/// Lists keep their cells, so the first round may add to the counts. No later one may.
void ExpectNoGrowth(Player& player, const std::function<void()>& playRound) {
  const auto countsAfterRound = [&] {
    playRound();
    player.Wait(4);
    // A frame that is drawn lets go of what the one before it held.
    for (const char* command : {"draw on", "step", "draw off"}) player.Do(command);
    const Json stats = player.Do("stats");
    return Json{{"nodes", stats["nodes"]}, {"textures", stats["textures"]}};
  };
  const Json settled = countsAfterRound();
  for (int round = 0; round < (IsLongRun() ? 30 : 1); ++round)
    ASSERT_EQ(countsAfterRound(), settled) << round;
}

void OpenAndClose(Player& player, const std::string& button) {
  player.Tap(button);
  player.Wait(0.5);
  player.PressBack();
  player.Wait(0.5);
}

TEST(Growth, TheMainScenesScreensLeaveNothingBehind) {
  Player player = Contestant("Harbour");
  OpenContests(player);
  EnterContest(player);
  ExpectNoGrowth(player, [&] {
    player.Tap("shopButton");
    for (const char* button : {"giftButton", "profileButton", "settingsButton"}) OpenAndClose(player, button);

    OpenContests(player);
    OpenEntry(player, "Harbour");
    player.Wait(1);
    CloseEntry(player);

    OpenEditor(player);
    for (const char* button : {"box002", "slotButton", "thumbnailButton"}) OpenAndClose(player, button);
    player.PressBack();
    player.Tap("catalogueButton");
  });
}

}  // namespace
}  // namespace kestrapine
