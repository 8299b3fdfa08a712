/*
 * Checks who may still give hearts and comments, and by whose clock, with several games open on
 * one server. A game shows a heart or a comment before the server has it, so the tests wait for
 * the server's own counts, "l" for hearts and "c" for comments, before they go on. ExpectOnlyShown
 * is the common check for an entry that takes no more, whether its contest has closed or it was
 * withdrawn.
 */
#include <chrono>

#include <fmt/chrono.h>
#include <gmock/gmock.h>

#include "tests/play/contest/ContestServer.h"

namespace kestrapine {
namespace {

using Texts = std::vector<std::string>;

const std::string AwardButton = "ContestAwardPopup/card/buttons/closeButton";
const std::string VotingEnded = "That contest has ended, so it takes no more hearts or comments.";

/// What a closed contest's entry shows: its hearts and comments as they were ranked, with nothing that seems
/// to change them.
void ExpectOnlyShown(Player& player, const std::string& hearts, const Texts& comments) {
  // The hearts may still be on their way or be about to be taken back, so this waits for them
  // first. The checks for missing controls would mean little on a screen still changing.
  player.WaitUntil(hearts + " hearts", [&] { return ShownLikes(player) == hearts; });
  EXPECT_FALSE(player.Look()["likeButton"].interactable);
  EXPECT_FALSE(player.Sees("inputField"));
  EXPECT_FALSE(player.Sees("removeButton"));
  // Holds for an entry without comments too: an empty list must not invite the first one.
  EXPECT_FALSE(player.Sees("noCommentsText"));
  EXPECT_EQ(ListedComments(player), comments);
  // A finger on the heart changes nothing.
  player.TapAt(player.Look()["likeButton"].Center());
  EXPECT_EQ(ShownLikes(player), hearts);
}

/// The hearts on the cards of the results tab, best first.
Texts RankedHearts(Player& player) {
  Texts hearts;
  // The labels of every tab are found, so those outside the results are dropped. A label without
  // text counts as "", which makes a comparison fail instead of throwing.
  for (const UiNode& label : player.Look().All("heartIcon/count")) {
    if (label.path.find("resultTabUI/") != std::string::npos) hearts.push_back(label.text.value_or(""));
  }
  return hearts;
}

// The title changes some time after the tap. Without the wait, the next check could read the entry
// just left.
void StepTo(Player& player, const std::string& arrow, const std::string& title) {
  player.Tap(arrow);
  player.WaitUntil(title + " on show", [&] { return player.Text("byline/texts/titleText") == title; });
}

TEST(ClosedContest, TakesNoHeartsOrCommentsAndItsResultsAgreeWithTheHeartsShown) {
  const ContestServer server;
  const std::string barn = server.AddEntry("Barn");
  Player author = Contestant("Pier", server.Url());
  Player visitor = Contestant("Shed", server.Url());
  OpenContests(author);
  EnterContest(author);
  OpenEntry(author, "Barn");
  OpenContests(visitor);
  OpenEntry(visitor, "Barn");
  visitor.Tap("likeButton");
  WriteComment(visitor, "Lovely");
  // Both must be counted before the contest closes, or they would be refused and Barn would not
  // win.
  visitor.WaitUntil("the heart and the comment taken", [&] {
    return server.Get("meta/en/1/" + barn + "/l") == 1 && server.Get("meta/en/1/" + barn + "/c") == 1;
  });
  StepTo(visitor, "rightButton", "Pier");

  // Both screens still hold the contest as running.
  server.CloseContest();
  // Takes everything that a late heart or comment could alter, to be compared as a whole.
  const auto stored = [&] {
    return Json{server.Get("meta/en/1"), server.Get("likes"), server.Get("entries")};
  };
  const Json before = stored();
  visitor.Tap("likeButton");
  EXPECT_EQ(DismissAlert(visitor), VotingEnded);
  ExpectOnlyShown(visitor, "0", {});
  // A closed contest must not be mistaken for a withdrawn entry, which is explained in other
  // words.
  EXPECT_FALSE(visitor.Sees("withdrawnText"));
  StepTo(visitor, "leftButton", "Barn");
  ExpectOnlyShown(visitor, "1", {"Lovely"});
  WriteComment(author, "Too late");
  EXPECT_EQ(DismissAlert(author), VotingEnded);
  ExpectOnlyShown(author, "1", {"Lovely"});
  EXPECT_EQ(stored(), before);
  // ExpectOnlyShown has tapped the heart on both entries by now. A single error means that just
  // the first tap was sent and refused.
  EXPECT_EQ(visitor.TakeErrors().size(), 1u);
  EXPECT_EQ(author.TakeErrors().size(), 1u);

  CloseEntry(visitor);
  OpenContests(visitor);
  visitor.Tap("resultTabButton");
  EXPECT_EQ(ListedTitles(visitor, "resultTabUI"), (Texts{"Barn", "Pier"}));
  EXPECT_EQ(RankedHearts(visitor), (Texts{"1", "0"}));
  OpenEntry(visitor, "Pier", "resultTabUI");
  ExpectOnlyShown(visitor, "0", {});
  // With two entries, right from the last wraps round to the first.
  StepTo(visitor, "rightButton", "Barn");
  ExpectOnlyShown(visitor, "1", {"Lovely"});

  // In second place, the author is told so on going back, and shown the entry.
  CloseEntry(author);
  author.Tap(AwardButton);
  author.Tap("screenshotUI/controls/backButton");
  ExpectOnlyShown(author, "0", {});
  CloseEntry(author);
  EXPECT_EQ(RankedHearts(author), (Texts{"1", "0"}));
  EXPECT_EQ(author.Text("counters/likes"), "0");
  EXPECT_EQ(stored(), before);
}

TEST(WithdrawnEntry, TakesNoHeartsOrCommentsOnceTheBackEndHasSaidSo) {
  const ContestServer server;
  ApiClient rival = server.NewRival();
  // Entered by a client that the test keeps, because the same player has to withdraw it.
  const std::string key = ContestServer::AddEntry(rival, "Barn");
  Player liker = Contestant("Pier", server.Url());
  Player commenter = Contestant("Shed", server.Url());
  // Two games, since the first refusal already takes the controls away: one learns of the
  // withdrawal from its heart, the other from its comment. Both open the entry while it still
  // stands.
  for (Player* player : {&liker, &commenter}) {
    OpenContests(*player);
    OpenEntry(*player, "Barn");
  }
  rival.Call("PATCH", "/db", ApiClient::Withdrawal(key));

  const std::string gone = "This entry has been withdrawn from the contest.";
  liker.Tap("likeButton");
  EXPECT_EQ(DismissAlert(liker), gone);
  WriteComment(commenter, "Lovely");
  EXPECT_EQ(DismissAlert(commenter), gone);
  for (Player* player : {&liker, &commenter}) {
    ExpectOnlyShown(*player, "0", {});
    // Where the field was, it says why it has gone.
    EXPECT_EQ(player->Text("comments/withdrawnText"),
              "This entry has been withdrawn, so it takes no more hearts or comments.");
    player->TakeErrors();
  }
}

TEST(Comments, CanBeRemovedOnceTheBackEndHasTakenThem) {
  const ContestServer server;
  const std::string barn = server.AddEntry("Barn");
  Player player = Contestant("Pier", server.Url());
  OpenContests(player);
  OpenEntry(player, "Barn");
  player.Tap("likeButton");
  // Settled first, so that the hold below catches the comment and not the heart.
  player.WaitUntil("the heart taken", [&] { return server.Get("meta/en/1/" + barn + "/l") == 1; });
  player.Do("network hold");
  WriteComment(player, "Lovely");
  EXPECT_EQ(ListedComments(player), Texts{"Lovely"});
  // The comment is listed at once, but can't be removed until the server has answered.
  EXPECT_FALSE(player.Sees("removeButton"));
  player.Do("network on");
  player.WaitFor("removeButton");
  RemoveComment(player);
  player.WaitUntil("the comment removed", [&] { return server.Get("meta/en/1/" + barn + "/c") == 0; });
}

/// The device's local time, so far from the true time.
std::string ClockOff(std::chrono::seconds offset) {
  // A negative offset gives a clock that is behind: at 15:20:00, minus one hour gives 14:20:00.
  // The text names no time zone, and fractions of a second are lost.
  const auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now() + offset);
  return fmt::format("{:%Y-%m-%dT%H:%M:%S}", fmt::localtime(now));
}

TEST(ClosedContest, IsClosedByTheClockOfTheBackEndAndNotOfTheDevice) {
  const ContestServer server;
  const std::string barn = server.AddEntry("Barn");
  // Its deadline has passed by the clock of this device, which runs a week and a day ahead.
  Player ahead =
      Contestant("Pier", server.Url(), {.arguments = {"--now", ClockOff(std::chrono::hours(8 * 24))}});
  OpenContests(ahead);
  OpenEntry(ahead, "Barn");
  EXPECT_TRUE(ahead.Look()["likeButton"].interactable);
  EXPECT_TRUE(ahead.Sees("inputField"));
  ahead.Tap("likeButton");
  // The count on the server shows that the heart was really taken and not just drawn.
  ahead.WaitUntil("the heart taken", [&] { return server.Get("meta/en/1/" + barn + "/l") == 1; });
}

TEST(Countdown, RunsThroughItsThreeTextsByTheClockOfTheBackEndAndNotOfTheDevice) {
  using namespace std::chrono_literals;
  const ContestServer server;
  // The contest lasts one day from its start, so what remains is 24 hours less sinceStart. A
  // negative value puts the start in the future: minus 2h 3m 50s leaves 1d 2h 3m 50s.
  const auto timeLeft = [&](std::chrono::seconds sinceStart, double wait) {
    server.Set("info/en", {{"current", 1}, {"days", 1}, {"startAt", ClockOff(-sinceStart)}});
    // The device is a year behind. Going by its clock, the countdown would show about 366 days.
    Player player = Contestant("Pier", server.Url(), {.arguments = {"--now", ClockOff(-24h * 365)}});
    OpenContests(player);
    player.Wait(wait);
    return player.Text("remainTimeText");
  };
  // Each leaves the game most of a minute to reach the panel.
  EXPECT_THAT(timeLeft(-(2h + 3min + 50s), 0), testing::StartsWith("1d 2h 3m "));
  EXPECT_THAT(timeLeft(10s, 0), testing::StartsWith("23h 59m "));
  // With 15 seconds left and a wait of 16, the end has passed however quickly the game got here.
  EXPECT_EQ(timeLeft(24h - 15s, 16), "Entries are closed");
}

TEST(CommentOrder, IsThatOfPostingWhateverTheClocksOfTheGames) {
  const ContestServer server;
  const std::string key = server.AddEntry("Barn");
  std::vector<Player> players;
  for (const int hours : {1, -1, 0}) {
    // The reference is good until the next emplace_back, which may move the players, so it isn't
    // kept beyond its turn.
    Player& player = players.emplace_back(
        Contestant("Pier", server.Url(), {.arguments = {"--now", ClockOff(std::chrono::hours(hours))}}));
    OpenContests(player);
    OpenEntry(player, "Barn");
  }
  const Texts posted = {"One, from an hour ahead", "Two, from an hour behind", "Three, on time"};
  for (std::size_t turn = 0; turn < players.size(); ++turn) {
    WriteComment(players[turn], posted[turn]);
    // Each comment must be counted before the next is posted; otherwise two could arrive in either
    // order and the expected one would be a guess.
    players[turn].WaitUntil("the comment taken",
                            [&] { return server.Get("meta/en/1/" + key + "/c") == turn + 1; });
  }

  // An older game or a script may choose the key: one of its own making is refused, and one that the
  // back end makes comes last.
  ApiClient stranger = server.NewRival();
  const std::string comments = "/db/entries/en/1/" + key + "/c";
  EXPECT_EQ(stranger.Send("PUT", comments + "/a", R"({"u":"$me","m":"First?"})").status, 400);
  stranger.Call("POST", comments, {{"u", "$me"}, {"m", "Four, by hand"}});

  Texts expected = posted;
  expected.push_back("Four, by hand");
  for (Player& player : players) {
    // Reopened, because a list left on screen need not have the comments that came after it was
    // loaded.
    CloseEntry(player);
    OpenEntry(player, "Barn");
    EXPECT_EQ(ListedComments(player), expected);
  }
}

}  // namespace
}  // namespace kestrapine
