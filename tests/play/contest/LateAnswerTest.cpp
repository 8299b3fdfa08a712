#include <gtest/gtest.h>

#include "tests/play/contest/ContestServer.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Relay.h"

namespace kestrapine {
namespace {

using Texts = std::vector<std::string>;

enum class BackEnd { OwnProcess, Server };

/// The back end takes a comment or a heart, but its answer comes after the game has stopped waiting.
class LateAnswers : public testing::TestWithParam<BackEnd> {
 protected:
  LateAnswers() {
    if (GetParam() == BackEnd::Server) {
      server.emplace();
      relay.emplace(server->Port());
    }
    player.emplace(Contestant("Pier", relay ? relay->Url() : ""));
    OpenContests(*player);
    EnterContest(*player);
    OpenEntry(*player, "Pier");
  }

  /// Takes a step whose first request to the back end, which begins so, is answered too late. Without
  /// `readsBack`, what the game asks after the time-out is answered too late as well.
  void AnsweredLate(const std::string& request, const std::function<void()>& step, bool readsBack = true) {
    const bool isRelayed = relay && readsBack;
    isRelayed ? relay->LoseAnswerTo(request) : void(player->Do("network late"));
    step();
    if (readsBack) player->Do("network on");
    player->Wait(readsBack ? 11 : 22);
    player->Do("network on");
    EXPECT_TRUE(!isRelayed || relay->HasLost());
  }

  Json Stored(const std::string& path) const {
    if (server) return server->Get(path);
    const std::string store = player->DataFolder() / "backend.db";
    return Json::parse(
        ChildProcess::Run({ChildProcess::Built("kestrapine-server"), "get", path, "--store", store}).output);
  }

  std::string FieldText() { return player->Look().All("inputField/window/text").at(0).text.value(); }

  std::optional<ContestServer> server;
  std::optional<Relay> relay;
  std::optional<Player> player;
};

TEST_P(LateAnswers, ACommentStoredWithoutAnAnswerIsListedAsTheBackEndHoldsIt) {
  Player& game = *player;
  // Another player's, since the entry was opened.
  if (server) server->NewRival().Call("POST", "/db/entries/en/1/0/c", {{"u", "$me"}, {"m", "Meanwhile"}});
  AnsweredLate("POST /db/entries/", [&] { WriteComment(game, "Blue roof"); });
  const Texts held = server ? Texts{"Meanwhile", "Blue roof"} : Texts{"Blue roof"};
  EXPECT_FALSE(game.Sees("AlertPopup"));
  EXPECT_EQ(ListedComments(game), held);
  // Nothing is left to send again.
  EXPECT_EQ(FieldText(), "");
  game.TakeErrors();

  WriteComment(game, "Green door");
  Texts all = held;
  all.push_back("Green door");
  EXPECT_EQ(ListedComments(game), all);
  CloseEntry(game);
  OpenEntry(game, "Pier");
  EXPECT_EQ(ListedComments(game), all);
  EXPECT_EQ(Stored("meta/en/1/0/c"), all.size());
}

TEST_P(LateAnswers, ACommentSentAgainIsStoredOnceAndAHeartShowsWhatTheBackEndHolds) {
  Player& game = *player;
  AnsweredLate(
      "POST /db/entries/", [&] { WriteComment(game, "Lovely"); }, false);
  EXPECT_EQ(DismissAlert(game), ServerTimedOut);
  EXPECT_EQ(ListedComments(game), Texts());
  EXPECT_EQ(FieldText(), "Lovely");
  EXPECT_EQ(Stored("meta/en/1/0/c"), 1);
  game.TakeErrors();

  // The words wait in the field, as the game says; sending them again stores nothing new.
  game.Tap("sendButton");
  game.Wait(0.3);
  EXPECT_EQ(ListedComments(game), Texts{"Lovely"});
  WriteComment(game, "Lovely");
  EXPECT_EQ(ListedComments(game), (Texts{"Lovely", "Lovely"}));
  CloseEntry(game);
  OpenEntry(game, "Pier");
  EXPECT_EQ(ListedComments(game), (Texts{"Lovely", "Lovely"}));
  EXPECT_EQ(Stored("meta/en/1/0/c"), 2);
  EXPECT_EQ(Stored("entries/en/1/0/c").size(), 2u);

  AnsweredLate("PUT /db/likes/", [&] { game.Tap("likeButton"); });
  EXPECT_FALSE(game.Sees("AlertPopup"));
  EXPECT_EQ(ShownLikes(game), "1");
  EXPECT_FALSE(game.Look()["likeButton"].interactable);
  EXPECT_EQ(Stored("meta/en/1/0/l"), 1);
  game.TakeErrors();
  CloseEntry(game);
  OpenEntry(game, "Pier");
  EXPECT_EQ(ShownLikes(game), "1");
}

std::string NameOf(const testing::TestParamInfo<BackEnd>& info) {
  return info.param == BackEnd::Server ? "Server" : "OwnProcess";
}

INSTANTIATE_TEST_SUITE_P(, LateAnswers, testing::Values(BackEnd::OwnProcess, BackEnd::Server), NameOf);

TEST(LateAnswerOnAWithdrawnEntry, IsNotTakenForAPostWhenTheWordsAreSentAgain) {
  const ContestServer server;
  ApiClient author = server.NewRival();
  const std::string key = ContestServer::AddEntry(author, "Barn");
  Player player = Contestant("Pier", server.Url());
  OpenContests(player);
  OpenEntry(player, "Barn");
  WriteComment(player, "First");

  // The entry goes, with the comment, before the game has given up waiting for its answer.
  player.Do("network late");
  WriteComment(player, "Held one");
  EXPECT_EQ(server.Get("meta/en/1/" + key + "/c"), 2);
  author.Call("PATCH", "/db", ApiClient::Withdrawal(key));
  player.Do("network on");
  player.Wait(11);
  EXPECT_EQ(DismissAlert(player), ServerTimedOut);
  player.TakeErrors();

  player.Tap("sendButton");
  EXPECT_EQ(DismissAlert(player), "This entry has been withdrawn from the contest.");
  EXPECT_EQ(ListedComments(player), Texts());
  EXPECT_EQ(player.Text("comments/withdrawnText"),
            "This entry has been withdrawn, so it takes no more hearts or comments.");
  EXPECT_EQ(server.Get("entries/en/1/" + key), nullptr);
  player.TakeErrors();
}

}  // namespace
}  // namespace kestrapine
