/*
 * Mutates requests that would be granted and checks that the server either grants or refuses the
 * result, without failing or leaving half a change. The first test hands requests straight to the
 * backend and compares the whole database before and after a refusal; the second writes damaged
 * bytes to a socket and looks at the answer.
 */
#include "tests/server/ServerFixture.h"
#include "tests/support/Fuzzer.h"

namespace kestrapine::server {
namespace {

class FuzzedRequests : public ServerFixture {
 protected:
  /// One of every kind that the game sends, each of which would be granted as it stands.
  std::vector<Request> GoodRequests() {
    const std::string key = other.Submit();
    const std::string me = owner.uid;
    const std::string mine = owner.ReserveKey();
    const std::string device = nobody.Call("POST", "/game-service/signin", DeviceKey)["token"];
    const auto as = [&](Method method, std::string target, std::string body = "") {
      // The search starts over after each replacement, so it would not end if a uid itself held
      // `$me`.
      for (std::size_t at; (at = body.find("$me")) != body.npos;) body.replace(at, 3, me);
      return Request{method, std::move(target), std::move(body), owner.token};
    };
    const std::string picture = "/files/images/contest/en/1/" + mine + ".png";
    const std::string comment = "/db/entries/en/1/" + key + "/c/" + PushKeyAt(now);
    const std::string slot = "/game-service/saves/Autosaved";
    // The order matters when the list is first run: the picture follows the submission, reading it
    // follows the upload, the comment is put before it is deleted, and the withdrawal comes after
    // the requests that use the entry.
    return {
        as(Method::Patch, "/db", ApiClient::Submission(mine).dump()),
        as(Method::Put, picture, "png"),
        as(Method::Get, picture),
        as(Method::Put, "/db/likes/en/1/" + key + "/" + me, "true"),
        as(Method::Put, comment, R"({"u":"$me","n":"Ada","ui":2,"m":"Lovely"})"),
        as(Method::Post, "/db/entries/en/1/" + key + "/c", R"({"u":"$me","m":"Lovely"})"),
        as(Method::Delete, comment),
        as(Method::Patch, "/db/users/" + me, R"({"n":"Ada","ui":2})"),
        as(Method::Get, "/db/meta/en/1?order=key&start=%220%22&first=20"),
        as(Method::Get, "/db/meta/en/1?order=l&equal=0&last=5"),
        as(Method::Get, "/db/entries/en/1/" + key),
        as(Method::Get, "/db/info/en"),
        as(Method::Get, "/db/gifts/" + me),
        as(Method::Get, "/notice.json"),
        as(Method::Patch, "/db", ApiClient::Withdrawal(mine).dump()),
        as(Method::Post, "/game-service/signin", DeviceKey.dump()),
        {Method::Put, slot, R"({"data":"AAAA","description":"d","playedSeconds":5,"revision":0})", device},
        {Method::Get, slot, "", device},
    };
  }

  const Json DeviceKey = {{"key", std::string(64, '7')}};
  Fuzzer fuzzer;
};

TEST_P(FuzzedRequests, AreGrantedOrRefusedWithNothingChanged) {
  const std::vector<Request> requests = GoodRequests();
  for (const Request& good : requests) ASSERT_EQ(backend.Handle(good).status, Status::Ok) << good.target;
  // Belongs to `other`, whose token none of the requests carries, so even a granted mutant must
  // leave it as it is.
  const Json othersLayout = Stored("entries/en/1/0/i");

  int granted = 0;
  for (int round = 0; round < Fuzzer::Rounds(20); ++round) {
    for (const Request& good : requests) {
      Request request = good;
      // A request without a body has its target mutated in each round; one with a body has its
      // target mutated in rounds 0, 4, 8 and so on, and its body in the others.
      std::string& part = good.body.empty() || round % 4 == 0 ? request.target : request.body;
      part = fuzzer.Mutate(part);
      SCOPED_TRACE(testing::PrintToString(std::pair(request.target, request.body)));

      const std::string before = backend.Get("");
      const Response response = backend.Handle(request);
      ASSERT_NE(response.status, Status::Fault);
      if (response.contentType == "application/json") {
        ASSERT_TRUE(Json::accept(response.body)) << response.body;
      }
      // A granted request may change the data, so the comparison below is for refusals.
      if (response.status == Status::Ok) {
        ++granted;
        continue;
      }
      ASSERT_EQ(backend.Get(""), before);
      // The requests after it find what they work on.
      backend.Handle(good);
    }
  }
  // Too few grants would mean that the mutants fail at the first hurdle and hardly test what lies
  // behind it.
  EXPECT_GT(granted, 10);
  EXPECT_EQ(Stored("entries/en/1/0/i"), othersLayout);
}

TEST_P(FuzzedRequests, OnTheWireLeaveTheServerAnswering) {
  const std::string good = HttpConnection::Format(
      "PATCH", "/db/users/" + owner.uid, R"({"n":"Ada"})",
      "Authorization: Bearer " + owner.token + "\r\nX-Forwarded-For: 10.0.0.1, 10.0.0.2\r\n");
  for (int round = 0; round < Fuzzer::Rounds(100); ++round) {
    const std::string bytes = fuzzer.Mutate(good);
    HttpConnection connection(http.Port());
    connection.Write(bytes);
    // Tells the server that no more is coming, so that a request cut short ends instead of being
    // waited for.
    connection.EndWriting();
    // A connection closed without an answer reads as status 0 and passes as well.
    ASSERT_LT(connection.Read().status, 500) << testing::PrintToString(bytes);
  }
  EXPECT_EQ(StatusOf(nobody, "GET", "/health"), 200);
}

ON_BOTH_STORES(FuzzedRequests);

}  // namespace
}  // namespace kestrapine::server
