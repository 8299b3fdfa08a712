/*
 * Follows a contest through its life: keys are reserved and used up, entries gather likes and
 * comments, and at the deadline the server ranks them, hands out gifts and opens the next contest.
 * Players act through HTTP clients, while `Stored` and `backend.Set` look at and arrange the
 * database directly. A contest starts at the fixture's initial time and lasts seven days, so
 * passing seven days reaches the deadline exactly.
 */
#include "tests/server/ServerFixture.h"

namespace kestrapine::server {
namespace {

using Contests = ServerFixture;

TEST_P(Contests, AKeyStaysUntilItIsUsedAndIsNeverGivenAgain) {
  EXPECT_EQ(owner.ReserveKey(), "0");
  EXPECT_EQ(other.ReserveKey(), "1");
  EXPECT_EQ(other.Submit(), "1");
  // A player with an entry may not submit another. The key reserved here is "2", and as the
  // refusal leaves it unused, the later `Submit` gets it.
  EXPECT_EQ(StatusOf(other, "PATCH", "/db", ApiClient::Submission(other.ReserveKey()).dump()), 409);
  other.Call("PATCH", "/db", ApiClient::Withdrawal("1"));
  EXPECT_EQ(StatusOf(other, "PATCH", "/db", ApiClient::Submission("1").dump()), 409);
  EXPECT_EQ(other.Submit(), "2");
  EXPECT_EQ(owner.Submit(), "0");

  // An entry written past the reservations: the next key follows the highest one present, 41, and
  // not the last one given.
  backend.Set("meta/en/1/41", R"({"u":"staff"})");
  EXPECT_EQ(NewPlayer().Submit(), "42");
}

TEST_P(Contests, CountsFollowLikesAndCommentsWhichGoWithTheEntry) {
  const std::string key = owner.Submit();
  other.Like(key);
  other.Like(key);
  const Json comment = {{"u", "$me"}, {"m", "Nice"}};
  const std::string first = other.Call("POST", "/db/entries/en/1/0/c", comment)["key"];
  other.Call("POST", "/db/entries/en/1/0/c", comment);
  other.Call("DELETE", "/db/entries/en/1/0/c/" + first);
  // Deleting the same comment again must not lower the count again: two were posted and one
  // remains.
  other.Call("DELETE", "/db/entries/en/1/0/c/" + first);
  EXPECT_EQ(Stored("meta/en/1/0/l"), 1);
  EXPECT_EQ(Stored("meta/en/1/0/c"), 1);

  owner.Call("PATCH", "/db", ApiClient::Withdrawal(key));
  for (const char* root : {"submits", "meta", "entries", "likes"}) EXPECT_EQ(Stored(root), nullptr) << root;
}

TEST_P(Contests, LikesAndCommentsStopAtTheDeadlineSoThatTheRankingCountsThemAll) {
  const std::string key = owner.Submit();
  const std::string comments = "/db/entries/en/1/" + key + "/c";
  other.Like(key);
  const std::string kept = other.Call("POST", comments, {{"u", "$me"}, {"m", "Nice"}})["key"];
  ApiClient late = NewPlayer();
  // Called right at the deadline and again once the contest number has moved to 2, so that neither
  // moment lets anything in. It also repeats a like that already stands, which is refused just the
  // same.
  const auto expectRefused = [&] {
    EXPECT_EQ(StatusOf(late, "PUT", "/db/likes/en/1/" + key + "/$me", "true"), 409);
    EXPECT_EQ(StatusOf(other, "PUT", "/db/likes/en/1/" + key + "/$me", "true"), 409);
    EXPECT_EQ(StatusOf(late, "POST", comments, R"({"u":"$me","m":"Late"})"), 409);
    EXPECT_EQ(StatusOf(late, "PUT", comments + "/" + PushKeyAt(now), R"({"u":"$me","m":"Late"})"), 409);
    EXPECT_EQ(StatusOf(other, "DELETE", comments + "/" + kept), 409);
  };

  Pass(std::chrono::days(7));
  expectRefused();
  EXPECT_EQ(nobody.Get("/db/info/en/current"), 2);
  expectRefused();
  EXPECT_EQ(Stored("meta/en/1/" + key + "/l"), 1);
  EXPECT_EQ(Stored("meta/en/1/" + key + "/c"), 1);
  EXPECT_EQ(Stored("meta/en/1/" + key + "/rk"), 1);
  EXPECT_EQ(owner.Get("/db/users/$me/stats"), Json::parse(R"({"rk_1":1,"lk":1})"));
}

TEST_P(Contests, CommentsListInTheOrderThatTheyArrivedWhateverTheirKeyOrClock) {
  owner.Submit();
  const std::string comments = "/db/entries/en/1/0/c";
  const auto comment = [](const std::string& text) { return Json{{"u", "$me"}, {"m", text}}; };
  // Another server on the same store, whose clock is an hour slow.
  Backend behind({.store = store.Location(), .clock = [this] { return now.load() - std::chrono::hours(1); }});
  const auto postBehind = [&](const ApiClient& player, const std::string& text) {
    const Json body = {{"u", player.uid}, {"m", text}};
    ASSERT_EQ(behind.Handle({Method::Post, comments, body.dump(), player.token}).status, Status::Ok);
  };
  ApiClient third = NewPlayer();

  owner.Call("POST", comments, comment("1"));
  // The listing is by key, so a key made from the slow clock alone would put this before "1".
  postBehind(other, "2");
  Pass(std::chrono::seconds(1));
  // An older game, which makes keys from its own clock.
  const std::string thirds = PushKeyAt(now);
  third.Call("PUT", comments + "/" + thirds, comment("3"));
  // A well-formed key is refused with 409 when its time is an hour off either way or it is taken;
  // a malformed one gets 400.
  for (const auto& [key, status] : {std::pair(PushKeyAt(now.load() + std::chrono::hours(1)), 409),
                                    {PushKeyAt(now.load() - std::chrono::hours(1)), 409},
                                    {thirds, 409},
                                    {"k1", 400},
                                    {"zzzz", 400},
                                    {"7", 400}}) {
    EXPECT_EQ(StatusOf(third, "PUT", comments + "/" + key, comment("x").dump()), status) << key;
  }
  // Taken by a game whose clock ran a year ahead, before keys were checked.
  backend.Set(comments.substr(4) + "/" + PushKeyAt(now.load() + std::chrono::years(1)), comment("4").dump());
  // The newest key present lies a year ahead, so these two must get keys beyond it rather than
  // keys of the current time.
  other.Call("POST", comments, comment("5"));
  postBehind(third, "6");

  std::string listed;
  for (const Json& pair : nobody.Get(comments + "?order=key&first=10")) listed += pair[1]["m"];
  EXPECT_EQ(listed, "123456");
}

TEST_P(Contests, TheDeadlineRanksRewardsAndStartsTheNext) {
  EXPECT_EQ(Stored("info").size(), 9u);
  EXPECT_EQ(Stored("info/zh"),
            Json::parse(R"({"current":1,"startAt":"2026-03-14T09:00:00+00:00","days":7})"));
  std::vector<ApiClient> players;
  // The players submit in turn and get the keys 0 to 11, which is why `players[key]` finds the
  // author further down.
  for (int i = 0; i < 12; ++i) players.emplace_back(NewPlayer()).Submit();
  for (const char* key : {"11", "10", "9"}) owner.Like(key);
  other.Like("11");
  backend.Set("users/" + players[11].uid + "/stats", R"({"rk_1":4,"lk":40})");
  players[0].Call("PUT", "/files/images/contest/en/1/0.png", "png");
  const std::string lateKey = owner.ReserveKey();

  // Stops one millisecond short: the contest is still running then, and over at seven days
  // exactly.
  Pass(std::chrono::days(7) - std::chrono::milliseconds(1));
  EXPECT_EQ(nobody.Get("/db/info/en/current"), 1);
  Pass(std::chrono::milliseconds(1));
  EXPECT_EQ(owner.Send("PATCH", "/db", ApiClient::Submission(lateKey).dump()).status, 409);
  EXPECT_EQ(players[0].Send("PATCH", "/db", ApiClient::Withdrawal("0").dump()).status, 409);
  EXPECT_EQ(players[0].Send("PUT", "/files/images/contest/en/1/0.png", "another").status, 409);
  EXPECT_EQ(nobody.Get("/db/info/en"),
            Json::parse(R"({"current":2,"startAt":"2026-03-21T09:00:00+00:00","days":7})"));

  // Pairs of key and award. Key 11 has 2 likes, 9 and 10 have 1 each, and equal likes favour the
  // lower key. Places 1 to 3 get an award of their own, 4 and 5 share 5, 6 to 10 share 10, and the
  // last two get none: key 2 is sixth, so 10.
  const std::pair<int, int> worstFirst[] = {{8, 0},  {7, 0}, {6, 10}, {5, 10}, {4, 10}, {3, 10},
                                            {2, 10}, {1, 5}, {0, 5},  {10, 3}, {9, 2},  {11, 1}};
  const Json ranking = nobody.Get("/db/meta/en/1?order=p&last=30");
  ASSERT_EQ(ranking.size(), std::size(worstFirst));
  for (std::size_t i = 0; i < ranking.size(); ++i) {
    const auto [key, award] = worstFirst[i];
    EXPECT_EQ(ranking[i][0], std::to_string(key));
    EXPECT_EQ(ranking[i][1].value("rk", 0), award);
    const Json gifts = players[key].Get("/db/gifts/$me?order=received_at&equal=%22%22");
    ASSERT_EQ(gifts.size(), award > 0 ? 1u : 0u);
    const Json gift = {
        {"type", "contest"}, {"arg1", "1"}, {"arg2", std::to_string(award)}, {"received_at", ""}};
    // Keys 7 and 8 have no gift, so emptiness is tested before the first one is read.
    EXPECT_TRUE(gifts.empty() || gifts[0][1] == gift) << gifts;
  }
  EXPECT_EQ(players[11].Get("/db/users/$me/stats"), Json::parse(R"({"rk_1":5,"lk":42})"));
  EXPECT_EQ(players[0].Get("/db/users/$me/stats"), Json::parse(R"({"rk_5":1})"));
  EXPECT_EQ(StatusOf(owner, "POST", "/entry-keys/en/1"), 409);
  EXPECT_EQ(players[0].Submit(2), "0");
}

TEST_P(Contests, AnOperatorsScheduleCountsWithItsOffset) {
  // In UTC this is 09:00:01.5 on March 7. Seven days later is 1.5 seconds after the fixture's
  // 09:00:00 on March 14, so contest 1 goes on; the next schedule is 09:00:00 in UTC and has just
  // run out.
  backend.Set("info/en/startAt", R"("2026-03-07T04:00:01.5-05:00")");
  backend.Set("info/de/startAt", R"("2026-03-07T18:00:00+09:00")");
  // A start that cannot be read as a time leaves its contest running.
  backend.Set("info/fr/startAt", R"("soon")");
  backend.RunUpkeep();
  EXPECT_EQ(Stored("info/en/current"), 1);
  EXPECT_EQ(Stored("info/de/current"), 2);
  EXPECT_EQ(Stored("info/fr/current"), 1);
}

ON_BOTH_STORES(Contests);

}  // namespace
}  // namespace kestrapine::server
