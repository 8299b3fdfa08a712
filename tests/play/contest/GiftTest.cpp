/*
 * Checks that gifts which the server gains after the box was opened stay hidden while the game
 * keeps its old answer, and show up after thirty seconds. An entrant opens the empty box, the
 * server is given three gifts, and the box is opened twice more before the gifts are received.
 */
#include <gtest/gtest.h>

#include "tests/play/contest/ContestServer.h"
#include "tests/play/steps/MainSteps.h"

namespace kestrapine {
namespace {

using Texts = std::vector<std::string>;

Json Gift(const std::string& type, const std::string& arg1, const std::string& arg2) {
  return {{"type", type}, {"arg1", arg1}, {"arg2", arg2}, {"received_at", ""}};
}

TEST(Gifts, AnOperatorsGiftsArriveOnceTheCacheHasAged) {
  const ContestServer server;
  Player player = Contestant("Pier", server.Url());
  OpenContests(player);
  EnterContest(player);
  EXPECT_EQ(OpenGiftBox(player), Texts());
  CloseGiftBox(player);

  const std::string longTitle(300, 'W');
  const Json gifts = {{"a", Gift("contest", "9", "5")},
                      {"b", Gift("special", "no_such_box", longTitle)},
                      {"c", Gift("special", "luckyBox_common", "")}};
  server.Set("gifts/" + player.Save().at("uid").get<std::string>(), gifts);
  // Still the empty list from the first opening, because the gifts were set on the server without
  // telling the game.
  EXPECT_EQ(OpenGiftBox(player), Texts());
  CloseGiftBox(player);
  player.Wait(30);
  EXPECT_EQ(OpenGiftBox(player), (Texts{"Contest #9 prize", longTitle, "A special gift"}));
  player.ExpectReadable();
  EXPECT_EQ(ReceiveGift(player), 80);

  // The tap on the next gift ends in one error and no gems. The badge stays at 2, three gifts less
  // the one received, and the gems at 100, the 20 for entering plus 80.
  player.TapAt(player.Look().Visible("receive").at(0).Center());
  player.Wait(0.5);
  EXPECT_EQ(player.TakeErrors().size(), 1);
  EXPECT_EQ(player.Text("giftButton/notificationIcon"), "2");
  EXPECT_EQ(ShownGems(player), 100);
}

}  // namespace
}  // namespace kestrapine
