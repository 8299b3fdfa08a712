/*
 * Drives sign-up, sign-in by e-mail or device key, the exchange of a device's code for a session,
 * and saved games, and checks what each token opens and when it stops. Requests go over HTTP
 * through the fixture's clients, which carry the `uid` and `token` that a test copies from an
 * answer. `Pass` moves the clock that the server goes by, so expiry needs no waiting. Where an
 * answer cannot show what was kept, a second `Store` on the same location reads the tables.
 */
#include <functional>
#include <map>

#include "server/Limits.h"
#include "server/store/Store.h"
#include "server/store/Transaction.h"
#include "tests/server/ServerFixture.h"

namespace kestrapine::server {
namespace {

using SignIn = ServerFixture;
using testing::HasSubstr;
using testing::Not;

const Json Ada = {{"email", "ada@example.org"}, {"password", "correct horse"}};
const Json DeviceKey = {{"key", std::string(64, '7')}};

TEST_P(SignIn, ByEmailKeepsNoSecretInTheClear) {
  const Json account = nobody.Call("POST", "/auth/signup", Ada);
  // The same address in another case is the same login. If case counted, this would open a second
  // account and answer 200.
  EXPECT_EQ(StatusOf(nobody, "POST", "/auth/signup", R"({"email":"ADA@example.org","password":"another"})"),
            409);
  EXPECT_EQ(StatusOf(nobody, "POST", "/auth/signup", R"({"email":"bo@example.org","password":"123"})"), 400);
  const Json session = nobody.Call("POST", "/auth/signin", Ada);
  EXPECT_EQ(session["uid"], account["uid"]);
  nobody.uid = session["uid"];
  nobody.token = session["token"];
  EXPECT_EQ(StatusOf(nobody, "GET", "/db/gifts/$me"), 200);

  // Puts a device's login and token into the tables as well; without them the search for the
  // device key below would prove nothing.
  nobody.Call("POST", "/game-service/signin", DeviceKey);
  Store tables(store.Location());
  const std::string kept = testing::PrintToString(
      Transaction(tables, Access::Read)
          .Rows(1, "SELECT login || password_hash FROM accounts UNION ALL SELECT digest FROM tokens"));
  // Shows that the query found a hashed password, since the searches below would also succeed on
  // empty text.
  EXPECT_THAT(kept, HasSubstr("scrypt"));
  for (const Json& secret : {Ada["password"], session["token"], DeviceKey["key"]}) {
    EXPECT_THAT(kept, Not(HasSubstr(secret.get<std::string>())));
  }

  Pass(std::chrono::days(365));
  backend.RunUpkeep();
  EXPECT_EQ(StatusOf(nobody, "GET", "/db/gifts/$me"), 401);
}

TEST_P(SignIn, FailuresAreThrottledForAWhile) {
  nobody.Call("POST", "/auth/signup", Ada);
  // Ten misses are still judged, the tenth included. The eleventh try gets 429 even with the right
  // password, so the count is looked at before the password can help.
  for (int miss = 0; miss < 10; ++miss) {
    EXPECT_EQ(StatusOf(nobody, "POST", "/auth/signin", R"({"email":"ada@example.org","password":"guess"})"),
              401);
  }
  EXPECT_EQ(StatusOf(nobody, "POST", "/auth/signin", Ada.dump()), 429);
  // Another login from the same address is still judged, so the count above belongs to the login
  // and not to the address alone.
  EXPECT_EQ(StatusOf(nobody, "POST", "/auth/signin", R"({"email":"bo@example.org","password":"guess"})"),
            401);
  Pass(std::chrono::minutes(5));
  EXPECT_EQ(StatusOf(nobody, "POST", "/auth/signin", Ada.dump()), 200);
}

TEST_P(SignIn, AStrangersGuessesSlowTheStrangerAloneAndNeverLockTheOwnerOut) {
  nobody.Call("POST", "/auth/signup", Ada);
  ApiClient stranger(http.Port(), "127.0.0.2"), ownDevice(http.Port(), "127.0.0.3");
  std::map<int, int> answers;
  for (int guess = 0; guess < 30; ++guess) {
    ++answers[StatusOf(stranger, "POST", "/auth/signin",
                       R"({"email":"ada@example.org","password":"guess"})")];
  }
  EXPECT_EQ(answers, (std::map<int, int>{{401, 10}, {429, 20}}));
  EXPECT_EQ(StatusOf(stranger, "POST", "/auth/signin", Ada.dump()), 429) << "a right guess waits too";
  // By now 31 tries on this login have failed, yet another address gets in: misses are counted for
  // login and address together.
  EXPECT_EQ(StatusOf(ownDevice, "POST", "/auth/signin", Ada.dump()), 200);
}

TEST_P(SignIn, AnAccountKeepsItsLatestSessionsOnly) {
  nobody.Call("POST", "/auth/signup", Ada);
  struct Way {
    std::function<Json()> signIn;
    /// A request that the session may make.
    const char* method;
    const char* target;
  };
  const Way ways[] = {
      {[&] { return nobody.Call("POST", "/auth/signin", Ada); }, "GET", "/db/gifts/$me"},
      {[&] { return nobody.Call("POST", "/game-service/signin", DeviceKey); }, "POST",
       "/game-service/auth-code"},
      {[&] {
         ApiClient device(http.Port());
         device.token = device.Call("POST", "/game-service/signin", DeviceKey)["token"];
         return device.Call("POST", "/auth/redeem", device.Call("POST", "/game-service/auth-code"));
       },
       "GET", "/db/gifts/$me"},
  };
  // Two more than an account keeps, so that exactly the first two sign-ins are pushed out and must
  // answer 401.
  const int signIns = limits::SessionsPerAccount + 2;
  for (const Way& way : ways) {
    std::vector<ApiClient> devices;
    for (int i = 0; i < signIns; ++i) {
      ApiClient& device = devices.emplace_back(http.Port());
      const Json session = way.signIn();
      device.uid = session["uid"];
      device.token = session["token"];
      // Gives each session a time of its own, so that there is no doubt which are the oldest.
      Pass(std::chrono::seconds(1));
    }
    std::vector<int> statuses;
    for (ApiClient& device : devices) statuses.push_back(StatusOf(device, way.method, way.target));
    std::vector<int> expected(signIns, 200);
    expected[0] = expected[1] = 401;
    EXPECT_EQ(statuses, expected) << way.target;
  }
  // At most the e-mail account's sessions, the device account's of three purposes, and two for each fixture
  // player.
  Store tables(store.Location());
  EXPECT_LE(Transaction(tables, Access::Read).Rows(1, "SELECT digest FROM tokens").size(),
            4 * limits::SessionsPerAccount + 4);
}

TEST_P(SignIn, AnAuthCodeWorksOnceAndEachTokenOnlyForItsPurpose) {
  const Json device = nobody.Call("POST", "/game-service/signin", DeviceKey);
  EXPECT_EQ(nobody.Call("POST", "/game-service/signin", DeviceKey)["uid"], device["uid"]);
  nobody.uid = device["uid"];
  nobody.token = device["token"];
  // A device's token opens the game service but not the database, and the next line checks the
  // reverse with a player's session.
  EXPECT_EQ(StatusOf(nobody, "GET", "/db/gifts/$me"), 401);
  EXPECT_EQ(StatusOf(owner, "POST", "/game-service/auth-code"), 401);

  const Json code = nobody.Call("POST", "/game-service/auth-code");
  // Left unused, so that its refusal after five minutes can come from its age and not from having
  // been spent.
  const Json lateCode = nobody.Call("POST", "/game-service/auth-code");
  EXPECT_EQ(nobody.Call("POST", "/auth/redeem", code)["uid"], device["uid"]);
  EXPECT_EQ(StatusOf(nobody, "POST", "/auth/redeem", code.dump()), 401);
  Pass(std::chrono::minutes(5));
  EXPECT_EQ(StatusOf(nobody, "POST", "/auth/redeem", lateCode.dump()), 401);
}

TEST_P(SignIn, SavedGamesArePrivateAndAConflictKeepsTheLongerPlayed) {
  owner.token = owner.Call("POST", "/game-service/signin", DeviceKey)["token"];
  other.token = other.Call("POST", "/game-service/signin", {{"key", std::string(64, '8')}})["token"];
  const std::string slot = "/game-service/saves/Autosaved";
  // `seenRevision` is the revision that the device last saw, 0 for none. A stale one leaves the
  // choice to the time played: against 100 seconds, 99 loses and 101 wins.
  const auto save = [&](const std::string& data, int played, int seenRevision) {
    const Json body = {
        {"data", data}, {"description", "d"}, {"playedSeconds", played}, {"revision", seenRevision}};
    return StatusOf(owner, "PUT", slot, body.dump());
  };
  EXPECT_EQ(save("AAAA", 100, 0), 200);
  EXPECT_EQ(save("BBBB", 99, 0), 409);
  EXPECT_EQ(owner.Get(slot)["data"], "AAAA");
  EXPECT_EQ(save("CCCC", 101, 0), 200);
  // AAAA was revision 1 and CCCC 2, as the refused BBBB took no number; 2 is therefore current,
  // and 5 seconds replace 101.
  EXPECT_EQ(save("DDDD", 5, 2), 200) << "a device that has seen the copy may replace it";
  EXPECT_EQ(owner.Get("/game-service/saves"),
            Json::parse(R"([{"name":"Autosaved","description":"d","playedSeconds":5}])"));
  EXPECT_EQ(StatusOf(other, "GET", slot), 404);
  EXPECT_EQ(StatusOf(nobody, "GET", slot), 401);
}

ON_BOTH_STORES(SignIn);

}  // namespace
}  // namespace kestrapine::server
