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

  /// Takes a step whose first request to the back end, which begins so, is answered too late.
  void AnsweredLate(const std::string& request, const std::function<void()>& step) {
    relay ? relay->LoseAnswerTo(request) : void(player->Do("network late"));
    step();
    if (!relay) player->Do("network on");
    player->Wait(11);
    EXPECT_TRUE(!relay || relay->HasLost());
  }

  Json Stored(const std::string& path) const {
    if (server) return server->Get(path);
    const std::string store = player->DataFolder() / "backend.db";
    return Json::parse(
        ChildProcess::Run({ChildProcess::Built("kestrapine-server"), "get", path, "--store", store}).output);
  }

  std::optional<ContestServer> server;
  std::optional<Relay> relay;
  std::optional<Player> player;
};

TEST_P(LateAnswers, ACommentSentAgainIsStoredOnceAndAHeartShowsWhatTheBackEndHolds) {
  Player& game = *player;
  AnsweredLate("POST /db/entries/", [&] { WriteComment(game, "Lovely"); });
  EXPECT_EQ(DismissAlert(game), ServerTimedOut);
  EXPECT_EQ(ListedComments(game), Texts());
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

}  // namespace
}  // namespace kestrapine
