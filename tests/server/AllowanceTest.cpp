/*
 * Sends more requests at once than a limit allows and checks that exactly the allowance is granted
 * and the rest get 429. `Burst` sends from a chosen loopback address, and the static helpers build
 * raw requests for it, since a client's call would wait for its answer. One test takes a table of
 * limits through a burst, a try from another address and a try after the window. The other uses up
 * an address's limit through several players, none of whom exceeds their own.
 */
#include <deque>
#include <functional>
#include <map>

#include "server/Limits.h"
#include "tests/server/ServerFixture.h"

namespace kestrapine::server {
namespace {

/// Something that one address may do only so often.
struct Limited {
  // Shown when a check fails, but also read by the test: for a case counted by player, an ending
  // of "comments" selects the comment request.
  std::string what;
  limits::Allowance allowance;
  /// The bytes of the i-th request.
  std::function<std::string(int)> request;
  /// The answer to one within the allowance.
  int granted;
  /// How many to send at once.
  int burst;
  /// Whether it is also counted by player, so that another player tries elsewhere.
  bool byPlayer = false;
};

class Allowances : public ServerFixture {
 protected:
  /// Each request on a connection of its own, all sent before any answer is read, so that the server takes
  /// them at once. Gives how many got each status.
  std::map<int, int> Burst(const char* from, int count, const std::function<std::string(int)>& request,
                           int first = 0) {
    std::deque<HttpConnection> connections;
    for (int i = 0; i < count; ++i) connections.emplace_back(http.Port(), from).Write(request(first + i));
    std::map<int, int> statuses;
    for (HttpConnection& connection : connections) ++statuses[connection.Read().status];
    return statuses;
  }

  static std::string Bearer(const ApiClient& player) {
    return "Authorization: Bearer " + player.token + "\r\n";
  }

  static std::string Comment(const ApiClient& player, const std::string& entry) {
    return HttpConnection::Format("POST", "/db/entries/en/1/" + entry + "/c",
                                  Json{{"u", player.uid}, {"m", "Nice"}}.dump(), Bearer(player));
  }

  static std::string LogRecords(const ApiClient& player, int first, int count) {
    // One request can spend much of an allowance that counts records: `first` 0 and `count` 3 send
    // k0, k1 and k2 in a single patch.
    Json patch;
    for (int i = first; i < first + count; ++i)
      patch[fmt::format("logs/{}k{}", player.uid, i)] = {{"evt", 20}};
    return HttpConnection::Format("PATCH", "/db", patch.dump(), Bearer(player));
  }
};

TEST_P(Allowances, HoldForRequestsAtOnceFromOneAddressAndLeaveOthersAlone) {
  const auto post = [](const std::string& target, const Json& body) {
    return HttpConnection::Format("POST", target, body.dump());
  };
  const std::string entry = owner.Submit();
  const Limited cases[] = {
      // First, as the next one's guesses count here too.
      {"sign-in misses across logins", limits::AddressSignInMisses,
       [&](int i) {
         return post("/auth/signin", {{"email", fmt::format("p{}@example.org", i)}, {"password", "guess"}});
       },
       401, 60},
      {"sign-in misses", limits::SignInMisses,
       [&](int) {
         // The account does not exist here, and a guess at it counts as a miss all the same.
         return post("/auth/signin", {{"email", "ada@example.org"}, {"password", "guess"}});
       },
       401, 60},
      {"export code misses", limits::ExportCodeMisses,
       [](int i) { return HttpConnection::Format("GET", fmt::format("/db/exports/c{}/data", i)); }, 200, 200},
      {"sign-ups", limits::SignUps,
       [&](int i) {
         return post("/auth/signup", {{"email", fmt::format("p{}@example.org", i)}, {"password", "secret"}});
       },
       200, 30},
      {"device accounts", limits::DeviceAccounts,
       [&](int i) {
         // Pads the number with zeros to 64 digits, which makes each key a valid one of a new
         // device.
         return post("/game-service/signin", {{"key", fmt::format("{:064}", i)}});
       },
       200, 120},
      {"exports", limits::Exports,
       [](int i) {
         return HttpConnection::Format("PUT", fmt::format("/db/exports/c{}", i),
                                       R"({"uid":"","data":"a","date":"2026-03-14"})");
       },
       200, 30},
      {"a player's log records", limits::PlayerLogRecords, [this](int i) { return LogRecords(owner, i, 1); },
       200, 80, true},
      {"a player's comments", limits::PlayerComments, [&](int) { return Comment(owner, entry); }, 200, 40,
       true},
  };
  for (const Limited& each : cases) {
    SCOPED_TRACE(each.what);
    const int allowed = each.allowance.times;
    // With an allowance of 10 and a burst of 60 this expects 10 granted and 50 refused. The burst
    // has to be the larger: if they were equal, the expected map would hold a 429 count of 0,
    // which `Burst` does not produce.
    EXPECT_EQ(Burst("127.0.0.2", each.burst, each.request),
              (std::map<int, int>{{each.granted, allowed}, {429, each.burst - allowed}}));
    // Keeps the names fresh: a burst of 60 used 0 to 59, so the try from elsewhere takes 60 and
    // the one after the window 61.
    const int next = each.burst;
    // A player's own allowance goes with them; another player at another address is unaffected.
    const auto elsewhere = [&](int i) {
      if (!each.byPlayer) return each.request(i);
      return each.what.ends_with("comments") ? Comment(other, entry) : LogRecords(other, i, 1);
    };
    EXPECT_EQ(Burst("127.0.0.3", 1, elsewhere, next), (std::map<int, int>{{each.granted, 1}}));
    Pass(each.allowance.window);
    EXPECT_EQ(Burst("127.0.0.2", 1, each.request, next + 1), (std::map<int, int>{{each.granted, 1}}));
  }
}

TEST_P(Allowances, LogRecordsAndCommentsAreAlsoCountedByAddressAcrossPlayers) {
  // A whole allowance of log records goes out as one patch, which must not be refused for its size
  // instead.
  static_assert(limits::PlayerLogRecords.times <= limits::ChangesPerPatch);
  const std::string entry = owner.Submit();
  struct Counted {
    limits::Allowance byPlayer;
    limits::Allowance byAddress;
    /// A player's whole allowance, in that many requests.
    int requests;
    std::function<std::string(const ApiClient&)> request;
  };
  const Counted cases[] = {
      {limits::PlayerLogRecords, limits::AddressLogRecords, 1,
       [](const ApiClient& player) { return LogRecords(player, 0, limits::PlayerLogRecords.times); }},
      {limits::PlayerComments, limits::AddressComments, limits::PlayerComments.times,
       [&](const ApiClient& player) { return Comment(player, entry); }},
  };
  for (const Counted& each : cases) {
    // Enough players to fill the address's limit exactly: 100 by address and 20 by player would
    // take 5. With a remainder, a comment from `late` would still find room.
    for (int i = 0; i < each.byAddress.times / each.byPlayer.times; ++i) {
      const ApiClient player = NewPlayer();
      EXPECT_EQ(Burst("127.0.0.2", each.requests, [&](int) { return each.request(player); }),
                (std::map<int, int>{{200, each.requests}}));
    }
    const ApiClient late = NewPlayer();
    const auto once = [&](int) { return each.request(late); };
    EXPECT_EQ(Burst("127.0.0.2", 1, once), (std::map<int, int>{{429, 1}}));
    // For log records this one request needs the player's whole allowance, so its success also
    // shows that the refusal above cost `late` nothing.
    EXPECT_EQ(Burst("127.0.0.3", 1, once), (std::map<int, int>{{200, 1}}));
  }
}

ON_BOTH_STORES(Allowances);

}  // namespace
}  // namespace kestrapine::server
