/*
 * Runs real server processes against one store and checks that simultaneous requests, kills and
 * operator commands leave it consistent. `AllAtOnce` supplies the load from many threads, and a
 * contest is made due by moving its start into the past, after which `ExpectClosedOnce` checks the
 * results. `Stored` reads with an operator command, so it works with no server running. The two
 * last tests open a `Backend` on Postgres directly, without `Processes`.
 */
#include <csignal>
#include <future>
#include <latch>
#include <set>
#include <thread>

#include "tests/server/ServerFixture.h"
#include "tests/support/ServerProcess.h"

namespace kestrapine::server {
namespace {

/// Runs the work on that many threads, released together.
void AllAtOnce(int count, const std::function<void(int)>& work) {
  std::latch start(count);
  std::vector<std::future<void>> threads;
  for (int i = 0; i < count; ++i) {
    threads.push_back(std::async(std::launch::async, [&, i] {
      start.arrive_and_wait();
      work(i);
    }));
  }
  // `get` waits for each thread and rethrows what its work threw; `work` and `start` are captured
  // by reference and must outlive them all.
  for (auto& thread : threads) thread.get();
}

/// Real server processes on one store.
class Processes : public testing::TestWithParam<StoreKind> {
 protected:
  Json Stored(const std::string& path) { return Json::parse(ServerProcess::Operate(store, {"get", path})); }
  void PassDeadline() {
    ServerProcess::Operate(store, {"set", "info/en/startAt", R"("2020-01-01T00:00:00Z")"});
  }

  void ExpectClosedOnce() {
    EXPECT_EQ(Stored("info/en/current"), 2);
    const Json gifts = Stored("gifts");
    EXPECT_EQ(gifts.size(), 10u);
    for (const Json& summary : Stored("meta/en/1")) {
      EXPECT_TRUE(summary.contains("p"));
      // A ranked summary has one `rk`, so its author must have one gift; for the others both
      // counts are 0.
      EXPECT_EQ(ChildOf(gifts, summary["u"].get<std::string>()).size(), summary.count("rk"));
    }
  }

  TestStore store{GetParam()};
};

TEST_P(Processes, FiftyPlayersAtOnceGetFiftyKeysAndOneClosing) {
  constexpr int Count = 50;
  ServerProcess first(store), second(store);
  std::vector<ApiClient> players;
  for (int i = 0; i < Count; ++i) players.push_back(ApiClient::NewPlayer((i % 2 ? first : second).Port()));

  std::vector<std::string> keys(Count);
  AllAtOnce(Count, [&](int i) { keys[i] = players[i].Submit(); });
  EXPECT_EQ(std::set(keys.begin(), keys.end()).size(), keys.size());
  // The test counts on keys running up from 0, so after fifty submissions the last entry is 49.
  AllAtOnce(Count, [&](int i) { players[i].Like("49"); });
  EXPECT_EQ(players[0].Get("/db/meta/en/1/49/l"), Count);

  PassDeadline();
  // Both processes get requests for the overdue contest together, and every answer must already
  // show contest 2.
  AllAtOnce(Count, [&](int i) { EXPECT_EQ(players[i].Get("/db/info/en/current"), 2); });
  ExpectClosedOnce();
  const std::string winner = Stored("meta/en/1/49/u");
  EXPECT_EQ(Stored("users/" + winner + "/stats"), (Json{{"rk_1", 1}, {"lk", Count}}));
  EXPECT_EQ(first.Stop(SIGTERM), 0);
}

TEST_P(Processes, AKillUnderLoadLosesNoAcknowledgedWrite) {
  constexpr int Writers = 8, WritesBeforeKill = 200;
  ServerProcess server(store);
  ApiClient::NewPlayer(server.Port()).Submit();
  std::vector<ApiClient> players;
  for (int i = 0; i < Writers; ++i) players.push_back(ApiClient::NewPlayer(server.Port()));

  std::atomic<int> next = 0;
  std::vector<std::vector<std::string>> acknowledged(Writers);
  AllAtOnce(Writers, [&](int i) {
    while (true) {
      const int number = ++next;
      if (number == WritesBeforeKill) server.Stop(SIGKILL);
      const HttpAnswer answer = players[i].Send("POST", "/db/entries/en/1/0/c", R"({"u":"$me","m":"Nice"})");
      if (answer.status != 200) return;
      acknowledged[i].push_back(Json::parse(answer.body)["key"]);
    }
  });

  const ServerProcess again(store);
  const Json comments = ApiClient(again.Port()).Get("/db/entries/en/1/0/c");
  // When number 200 is drawn, 199 requests precede it, and each of the 7 other writers can have
  // one unanswered: at least 199 - 7 = 192 were acknowledged.
  EXPECT_GE(comments.size(), static_cast<std::size_t>(WritesBeforeKill - Writers));
  for (const auto& keys : acknowledged) {
    // Only this direction is checked, as the kill may fall between storing a comment and
    // answering.
    for (const std::string& key : keys) EXPECT_TRUE(comments.contains(key)) << key;
  }
  EXPECT_EQ(Stored("meta/en/1/0/c"), comments.size());
}

TEST_P(Processes, AClosingHappensOnceWhereverItsProcessIsKilled) {
  Json summaries;
  for (int i = 0; i < 2000; ++i) summaries[std::to_string(i)] = {{"u", "u" + std::to_string(i)}, {"l", 1}};
  Backend({.store = store.Location()}).Set("meta/en/1", summaries.dump());
  PassDeadline();

  // A server starts on the closing at once; each of these lives longer, until one has got through.
  for (std::chrono::milliseconds life(5); Stored("info/en/current") == 1; life *= 2) {
    // While contest 1 is still current, a killed closing must have left no player's results
    // behind.
    ASSERT_EQ(Stored("users"), nullptr);
    ServerProcess server(store);
    std::this_thread::sleep_for(life);
    server.Stop(SIGKILL);
  }
  ExpectClosedOnce();
  // Each author has one entry with one like, so a closing applied twice would give 2.
  for (const Json& user : Stored("users")) ASSERT_EQ(user["stats"]["lk"], 1);
}

TEST_P(Processes, OperatorsCloseAContestEarlyAndHearOfMistakes) {
  EXPECT_EQ(ServerProcess::Operate(store, {"close-contest", "ko"}), "Closed contest 1\n");
  EXPECT_EQ(Stored("info/ko/current"), 2);
  EXPECT_EQ(Stored("info/en/current"), 1);
  EXPECT_ANY_THROW(ServerProcess::Operate(store, {"close-contest", "xx"}));
  EXPECT_ANY_THROW(ServerProcess::Operate(store, {"set", "notice", "{oops"}));
}

ON_BOTH_STORES(Processes);

TEST(Postgres, AMalformedAddressIsNotQuotedWithItsPassword) {
  EXPECT_THAT([] { Backend({.store = "postgresql://ada:hunter2@[::1/db"}); },
              testing::ThrowsMessage<std::exception>(testing::Not(testing::HasSubstr("hunter2"))));
}

TEST(Postgres, ARestartCostsNoLaterRequest) {
  TestStore store(StoreKind::Postgres);
  Backend backend({.store = store.Location()});
  // The backend was opened before the restart, so its very next request must get over the lost
  // connection.
  store.cluster->Restart();
  EXPECT_EQ(backend.Handle({Method::Get, "/db/info/en/current"}).body, "1");
}

}  // namespace
}  // namespace kestrapine::server
