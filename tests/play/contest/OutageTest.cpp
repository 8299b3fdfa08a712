/*
 * Runs the same contest journeys through three kinds of outage and checks that the player is told
 * of the failure, that nothing is half done, and that the step works once the connection is back.
 * The fixture holds a server and a player; its helpers break the connection, take one step, read
 * the message and mend the connection again. The tests cover browsing and entering, likes and
 * comments, and an award with its gift.
 */
#include <gtest/gtest.h>

#include "tests/play/contest/ContestServer.h"
#include "tests/play/steps/SettingsSteps.h"

namespace kestrapine {
namespace {

using Texts = std::vector<std::string>;

// The order counts: Told uses the value as an index into its messages, and NameOf relies on the
// suite listing the values in this same order.
enum class Outage { Stopped, Silent, Offline };

class ContestOutage : public testing::TestWithParam<Outage> {
 protected:
  // Only Stopped touches the server. The other two are commands to the game, so the server keeps
  // running and can still be asked or changed.
  void Break() {
    if (GetParam() == Outage::Stopped) return server.Stop();
    player.Do(GetParam() == Outage::Silent ? "network hold" : "network off");
  }

  // Switching the network on changes nothing after Stopped, so it is done for each outage. The
  // errors that the outage raised are taken here and do not mix with those of later steps.
  void Mend() {
    if (GetParam() == Outage::Stopped) server.Restart();
    player.Do("network on");
    player.TakeErrors();
  }

  /// Takes a step during an outage, and gives what the player is told.
  std::string Attempt(const std::function<void()>& step) {
    Break();
    step();
    // The alert is read while the connection is still broken, so the message cannot come from a
    // later success. No spinner or waiting popup may outlive it.
    const std::string message = DismissAlert(player);
    EXPECT_FALSE(player.Sees("WaitingPopup"));
    EXPECT_FALSE(player.Sees("loadingSpinner"));
    Mend();
    return message;
  }

  std::string AttemptTap(const std::string& control) {
    return Attempt([&] { player.Tap(control); });
  }

  /// Taps a control that loads the entries during an outage, and gives what the voting tab says in their
  /// place. That is all the player is told.
  std::string AttemptListing(const std::string& control) {
    Break();
    player.Tap(control);
    const std::string notice = "voteTabUI/content/notice/messageText";
    player.WaitFor(notice);
    EXPECT_FALSE(player.Sees("WaitingPopup"));
    EXPECT_FALSE(player.Sees("AlertPopup")) << player.Text("AlertPopup/card/body/messageText");
    const std::string message = player.Text(notice);
    Mend();
    return message;
  }

  /// What the player is told of a request that failed in this outage.
  static std::string Told() {
    // Stopped gives the first message, Silent the second and Offline the third.
    return std::array{ServerUnreachable, ServerTimedOut, ConnectionError}.at(static_cast<int>(GetParam()));
  }

  // The server is declared before the player, whose initialiser needs its address, and so it also
  // outlives the player.
  ContestServer server;
  Player player = Contestant("Pier", server.Url());
};

TEST_P(ContestOutage, BrowsingAndEnteringCanBeTriedAgain) {
  server.AddEntry("Barn");
  EXPECT_EQ(AttemptListing("contestButton"), Told());
  player.Tap("voteTabUI/content/notice/retryButton");
  // FindCard runs before AttemptTap is entered, so the card is looked up while the connection
  // still works, and only the tap meets the outage.
  EXPECT_EQ(AttemptTap(FindCard(player, "Barn")), Told());
  EXPECT_EQ(AttemptTap("submitButton"), Told());
  EXPECT_EQ(AttemptListing("shuffleButton"), Told());
  player.Tap("voteTabUI/content/notice/retryButton");

  OpenContests(player);
  player.Tap("submitButton");
  player.Tap("slot0");
  EXPECT_EQ(AttemptTap("MyDioramaSlotPopup/card/confirmButton"), Told());
  // The failed entry must not pay the reward. The 20 gems come with the entry that succeeds, and
  // only once.
  EXPECT_EQ(ShownGems(player), 0);
  EXPECT_EQ(EnterContest(player), 20);

  // The entry is in by now, so the button offers to withdraw it, even though the first tap on it
  // failed.
  EXPECT_EQ(AttemptTap("submitButton"), Told());
  EXPECT_TRUE(player.Sees("submitButton/withdraw"));
  Withdraw(player);
  EXPECT_EQ(ListedTitles(player), Texts{"Barn"});
}

TEST_P(ContestOutage, FailedLikesAndCommentsAreUndone) {
  server.AddEntry("Barn");
  server.AddEntry("Mill");
  OpenContests(player);
  OpenEntry(player, "Barn");
  EXPECT_EQ(AttemptTap("likeButton"), Told());
  WriteComment(player, "First");

  EXPECT_EQ(AttemptTap("likeButton"), Told());
  // The heart may show at once, but has to be taken back when the request fails.
  EXPECT_EQ(ShownLikes(player), "0");
  player.Tap("likeButton");
  EXPECT_EQ(ShownLikes(player), "1");

  EXPECT_EQ(Attempt([&] { RemoveComment(player); }), Told());
  EXPECT_EQ(ListedComments(player), Texts{"First"});
  RemoveComment(player);

  EXPECT_EQ(Attempt([&] { WriteComment(player, "Second"); }), Told());
  EXPECT_EQ(ListedComments(player), Texts());
  // The words of the failed comment are still in the field, so sending them again takes no typing.
  player.Tap("sendButton");
  player.Wait(0.3);
  EXPECT_EQ(ListedComments(player), Texts{"Second"});

  EXPECT_EQ(AttemptTap("rightButton"), Told());
  player.Tap("rightButton");
  player.Wait(0.3);
  EXPECT_EQ(player.Text("byline/texts/titleText"), "Mill");
  const Json summary = server.Get("meta/en/1/0");
  // One heart and one comment are stored after several failed tries, so none of the failures was
  // counted on the server.
  EXPECT_EQ(summary["l"], 1);
  EXPECT_EQ(summary["c"], 1);
}

TEST_P(ContestOutage, AnAwardAndItsGiftAreNeitherLostNorDoubled) {
  OpenContests(player);
  EnterContest(player);
  server.CloseContest();
  EXPECT_EQ(AttemptListing("contestButton"), Told());
  OpenContests(player);
  EXPECT_EQ(AttemptTap("ContestAwardPopup/card/buttons/closeButton"), Told());
  EXPECT_EQ(AttemptTap("giftButton"), Told());

  ASSERT_EQ(OpenGiftBox(player).size(), 1);
  // Offline, the gift is refused with an alert and stays in the box. It is then received with the
  // network on, as the next step breaks the connection only for the other two outages.
  if (GetParam() == Outage::Offline) {
    EXPECT_EQ(AttemptTap("GiftBoxPopup/card/body/list/content/item"), Told());
  }
  if (GetParam() != Outage::Offline) Break();
  // For Stopped and Silent the gems are given although the server cannot confirm it. The game is
  // then killed after a wait, and must settle the matter with the server after the restart.
  EXPECT_EQ(ReceiveGift(player), 300);
  player.Wait(11);
  player.KillAndStartAgain();
  Mend();

  WaitForMain(player);
  EXPECT_EQ(OpenGiftBox(player), Texts());
  // 20 gems for entering and 300 for the gift: 620 would mean that it was given twice, and 20 that
  // it was lost.
  EXPECT_EQ(ShownGems(player), 320);
  EXPECT_NE(server.Get("gifts/" + player.Save().at("uid").get<std::string>()).front()["received_at"], "");
  // Once the server has marked the gift as received, the game must have dropped its own note of
  // it.
  EXPECT_EQ(player.Prefs().dump().find("gift.granted"), std::string::npos);
}

std::string NameOf(const testing::TestParamInfo<Outage>& info) {
  // Here the index is the place in the list of values below, not the enumerator itself.
  return std::array{"Stopped", "Silent", "Offline"}.at(info.index);
}

INSTANTIATE_TEST_SUITE_P(Server, ContestOutage,
                         testing::Values(Outage::Stopped, Outage::Silent, Outage::Offline), NameOf);

}  // namespace
}  // namespace kestrapine
