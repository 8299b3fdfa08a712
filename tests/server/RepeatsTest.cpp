/*
 * Checks that a comment sent again with the same `Idempotency-Key` is answered with the first
 * comment's key and stored once. The tests compare the answers and the stored count under `meta`,
 * moving the fixture's clock where time matters. They cover changed words, an expired key, a
 * comment that has gone, one key racing on two entries, and a store set back to an earlier schema.
 */
#include <deque>
#include <set>

#include "server/store/Store.h"
#include "server/store/Transaction.h"
#include "tests/server/ServerFixture.h"

namespace kestrapine::server {
namespace {

using Repeats = ServerFixture;

TEST_P(Repeats, ACommentSentAgainUnderItsKeyIsStoredOnceAndKeepsItsPlace) {
  const std::string entry = owner.Submit();
  const std::string comments = "/db/entries/en/1/" + entry + "/c";
  const auto post = [&](ApiClient& player, const std::string& text, const std::string& sendKey) {
    const HttpAnswer answer = player.Send("POST", comments, Json{{"u", "$me"}, {"m", text}}.dump(),
                                          "Idempotency-Key: " + sendKey + "\r\n");
    EXPECT_EQ(answer.status, 200) << answer.body;
    return Json::parse(answer.body)["key"].get<std::string>();
  };

  const std::string first = post(other, "Nice", "send-1");
  Pass(std::chrono::seconds(5));
  // The owner uses the same send key as the other player and still gets a comment of their own:
  // send keys are kept apart by player.
  const std::string later = post(owner, "Thanks", "send-1");
  EXPECT_EQ(post(other, "Nice", "send-1"), first);
  // The same key with other words is not a repeat, and changes nothing.
  const std::string otherWords = Json{{"u", "$me"}, {"m", "Nicer"}}.dump();
  EXPECT_EQ(StatusOf(other, "POST", comments, otherWords, "Idempotency-Key: send-1\r\n"), 400);
  EXPECT_EQ(StatusOf(other, "POST", comments, otherWords, "Idempotency-Key: not/plain\r\n"), 400);

  EXPECT_NE(later, first);
  EXPECT_EQ(Stored(comments.substr(4)),
            (Json{{first, {{"u", other.uid}, {"m", "Nice"}}}, {later, {{"u", owner.uid}, {"m", "Thanks"}}}}));
  EXPECT_EQ(Stored("meta/en/1/" + entry + "/c"), 2);

  // A key is kept for a day, long after any game has stopped trying.
  Pass(std::chrono::hours(25));
  backend.RunUpkeep();
  // 25 hours is past the day for which a key is kept, so the same send now counts as new and makes
  // a third comment.
  EXPECT_NE(post(other, "Nice", "send-1"), first);
  EXPECT_EQ(Stored("meta/en/1/" + entry + "/c"), 3);
}

TEST_P(Repeats, AreAnsweredAsNewSendsOnceTheFirstCommentHasGone) {
  struct Case {
    const char* name;
    bool withdrawn;
    int status;
    Json commentsLeft;
  };
  for (const Case& gone :
       {Case{"withdrawn with its entry", true, 404, nullptr}, Case{"removed by its author", false, 200, 1}}) {
    SCOPED_TRACE(gone.name);
    const std::string entry = owner.Submit();
    const std::string comments = "/db/entries/en/1/" + entry + "/c";
    const std::string body = Json{{"u", "$me"}, {"m", "Held one"}}.dump();
    // The same player sends in both cases, so each case needs a send key of its own.
    const std::string sendKey = std::string("Idempotency-Key: send-") + (gone.withdrawn ? "w" : "r") + "\r\n";
    const HttpAnswer first = other.Send("POST", comments, body, sendKey);
    ASSERT_EQ(first.status, 200) << first.body;
    const auto firstKey = Json::parse(first.body)["key"].get<std::string>();
    if (gone.withdrawn) {
      owner.Call("PATCH", "/db", ApiClient::Withdrawal(entry));
    } else {
      other.Call("DELETE", comments + "/" + firstKey);
    }

    Pass(std::chrono::seconds(1));
    const HttpAnswer again = other.Send("POST", comments, body, sendKey);
    EXPECT_EQ(again.status, gone.status) << again.body;
    // After the removal and the new send the count is 1: one taken off, one added. A withdrawn
    // entry has no summary left to count in.
    EXPECT_EQ(Stored("meta/en/1/" + entry + "/c"), gone.commentsLeft);
    if (gone.status != 200) continue;
    const auto againKey = Json::parse(again.body)["key"].get<std::string>();
    EXPECT_NE(againKey, firstKey);
    EXPECT_EQ(Stored(comments.substr(4)), (Json{{againKey, {{"u", other.uid}, {"m", "Held one"}}}}));
    // What stands now is the answer to the next repeat.
    EXPECT_EQ(Json::parse(other.Send("POST", comments, body, sendKey).body)["key"], againKey);
    EXPECT_EQ(Stored("meta/en/1/" + entry + "/c"), 1);
  }
}

TEST_P(Repeats, OneKeySentAtOnceOnTwoEntriesStoresOneComment) {
  ApiClient third = NewPlayer();
  const std::string entries[] = {owner.Submit(), third.Submit()};
  const auto post = [&](const std::string& entry, int round) {
    // `Format` is called directly, so the uid and token are filled in here; `ApiClient::Send`
    // would wait for each answer before the next request.
    return HttpConnection::Format(
        "POST", "/db/entries/en/1/" + entry + "/c", Json{{"u", other.uid}, {"m", "Nice"}}.dump(),
        fmt::format("Authorization: Bearer {}\r\nIdempotency-Key: send-{}\r\n", other.token, round));
  };
  const auto statusesOf = [&](int round) {
    std::deque<HttpConnection> connections;
    // Both requests are written before either answer is read, each on its own connection, so the
    // server can handle them at the same time.
    for (const std::string& entry : entries) connections.emplace_back(http.Port()).Write(post(entry, round));
    std::multiset<int> statuses;
    for (HttpConnection& connection : connections) statuses.insert(connection.Read().status);
    return statuses;
  };
  const auto commentsStored = [&] {
    int count = 0;
    for (const std::string& entry : entries) {
      const Json stored = Stored("meta/en/1/" + entry + "/c");
      count += stored.is_null() ? 0 : stored.get<int>();
    }
    return count;
  };

  // A race is lost only now and then: each round is another chance to lose it.
  constexpr int Rounds = 8;
  for (int round = 0; round < Rounds; ++round) {
    SCOPED_TRACE(round);
    // Either entry may win, so the statuses are compared without regard to order.
    EXPECT_EQ(statusesOf(round), (std::multiset<int>{200, 400}));
    // Within the player's allowance of comments.
    Pass(std::chrono::minutes(61));
  }
  EXPECT_EQ(commentsStored(), Rounds);
  // The rounds took 8 * 61 = 488 minutes, just over 8 hours, so every send key is still
  // remembered: the winner is answered again and the loser refused again.
  for (int round = 0; round < Rounds; ++round) EXPECT_EQ(statusesOf(round), (std::multiset<int>{200, 400}));
  EXPECT_EQ(commentsStored(), Rounds) << "sending again stores nothing more";
}

TEST_P(Repeats, AreKeptOnAStoreThatAnEarlierServerMade) {
  {
    // Takes away the `repeats` table and an index and sets the version back to 1, so that the next
    // `Backend` opens a store that looks like an older one.
    Store earlier(store.Location());
    Transaction transaction(earlier, Access::Exclusive);
    transaction.Run("DROP TABLE repeats");
    transaction.Run("DROP INDEX tokens_by_account");
    transaction.Run("UPDATE schema_version SET version = 1");
    transaction.Commit();
  }
  Backend upgraded({.store = store.Location(), .clock = [this] { return now.load(); }});
  const std::string entry = owner.Submit();
  // `Handle` is called without a client, so nothing replaces `$me` and the uid is written out.
  Request post{Method::Post, "/db/entries/en/1/" + entry + "/c", R"({"u":")" + other.uid + R"(","m":"Nice"})",
               other.token};
  post.idempotencyKey = "send-1";
  const Response first = upgraded.Handle(post);
  ASSERT_EQ(first.status, Status::Ok) << first.body;
  EXPECT_EQ(upgraded.Handle(post).body, first.body);
  EXPECT_EQ(Stored("meta/en/1/" + entry + "/c"), 1);
}

ON_BOTH_STORES(Repeats);

}  // namespace
}  // namespace kestrapine::server
