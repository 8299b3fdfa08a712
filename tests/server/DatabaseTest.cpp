/*
 * Writes JSON straight into the backend and checks how it is read back over HTTP: in which order
 * queries list children, how large an answer may be, and which values survive. The last test
 * guesses at export codes through one proxy connection, where the forwarded address decides who is
 * being counted.
 */
#include "server/Limits.h"
#include "tests/server/ServerFixture.h"

namespace kestrapine::server {
namespace {

using Database = ServerFixture;

TEST_P(Database, QueriesAnswerInOrder) {
  backend.Set("meta/en/1", R"({"10":{"p":2,"t":"b"}, "9":{"p":10,"t":"ab"}, "100":{"p":-1.5,"t":"a"},
                               "2":{"p":2,"t":"B"}, "a-b":{"t":""}, "a":{"t":""}, "B":{"t":""}})");
  // A neighbour whose path begins with the same characters; its child must not turn up in answers
  // about meta/en/1.
  backend.Set("meta/en/10", R"({"1":{"p":3}})");
  // Number-like keys come first and by value, so 9 precedes 10, then the others by character code,
  // so B precedes a. Ordering by a field leaves out children without it and settles ties by key: 2
  // and 10 both have p 2. `last` takes from the end but still lists upwards.
  const std::pair<std::string, std::string> cases[] = {
      {"order=key&first=9", "2 9 10 100 B a a-b"}, {"order=key&start=%229%22&first=2", "9 10"},
      {"order=key&start=11&first=1", "100"},       {"order=key&start=%22b%22&first=5", ""},
      {"order=key&equal=%22a%22&first=5", "a"},    {"order=key&last=2", "a a-b"},
      {"order=p&first=9", "100 2 10 9"},           {"order=p&last=2", "10 9"},
      {"order=p&equal=2.0&first=9", "2 10"},       {"order=p&start=2.5&first=9", "9"},
      {"order=t&equal=%22%22&first=9", "B a a-b"}, {"order=t&start=%22a%22&first=9", "100 9 10"},
  };
  // The first node has an index for its children's fields, and the second has none, so that only its keys
  // may order it.
  backend.Set("config/copy", backend.Get("meta/en/1"));
  for (const std::string node : {"meta/en/1", "config/copy"}) {
    for (const auto& [query, expected] : cases) {
      if (node == "config/copy" && !query.starts_with("order=key")) {
        EXPECT_EQ(StatusOf(nobody, "GET", "/db/" + node + "?" + query), 400) << query;
        continue;
      }
      std::string keys;
      for (const Json& pair : nobody.Get("/db/" + node + "?" + query)) {
        const std::string key = pair[0];
        keys += (keys.empty() ? "" : " ") + key;
        EXPECT_EQ(pair[1], Stored(node + "/" + key)) << query;
      }
      EXPECT_EQ(keys, expected) << node << "?" << query;
    }
  }
}

TEST_P(Database, LargeChildrenComeWholeButAnAnswerIsBounded) {
  const auto likers = [](std::size_t count) {
    Json likes;
    for (std::size_t i = 0; i < count; ++i) likes["u" + std::to_string(i)] = true;
    return likes;
  };
  const auto commented = [&](std::size_t count) { return Json{{"c", likers(count)}}; };
  // Read in batches that widen as the children turn out larger, from either end.
  backend.Set("config/large", Json{{"0", commented(300)}, {"1", commented(400)}}.dump());
  EXPECT_EQ(nobody.Get("/db/config/large?order=key&first=1")[0][1], commented(300));
  EXPECT_EQ(nobody.Get("/db/config/large?order=key&last=1")[0][1], commented(400));
  EXPECT_EQ(nobody.Get("/db/config/large?order=key&first=2")[1][1], commented(400));

  // One leaf over the limit is refused both as the node itself and as a child in a query.
  backend.Set("config/large/2", commented(limits::LeavesPerRead + 1).dump());
  EXPECT_EQ(nobody.Send("GET", "/db/config/large/2").status, 413);
  EXPECT_EQ(nobody.Send("GET", "/db/config/large?order=key&last=1").status, 413);
  Json many = likers(limits::LeavesPerRead + 1);
  // With only keys wanted, a node too large to read can still be found by the player's own like.
  many[owner.uid] = true;
  backend.Set("likes/en/1/2", many.dump());
  EXPECT_EQ(owner.Get("/db/likes/en/1?order=$me&equal=true&only=keys"), Json::parse(R"([["2",null]])"));
}

TEST_P(Database, ValuesComeBackAsTheyWereSet) {
  EXPECT_EQ(nobody.Get("/notice.json"), Json::object());
  EXPECT_EQ(nobody.Get("/config"), Json::object());
  backend.Set("notice", R"({"Korean":"안녕"})");
  EXPECT_EQ(nobody.Get("/notice.json")["Korean"], "안녕");

  // Slashes around the path make no difference, and a null or an empty object is not kept.
  backend.Set("/config/", R"({"a":1,"list":[{"x":0.1},true],"gone":null,"empty":{}})");
  EXPECT_EQ(nobody.Get("/config"), Json::parse(R"({"a":1,"list":[{"x":0.1},true]})"));
  EXPECT_EQ(nobody.Get("/db/config/list/0/x"), 0.1);
  EXPECT_EQ(nobody.Get("/db/config/list/2"), nullptr);
  // Setting a child below the plain value 1 turns that value into an object.
  backend.Set("config/a/b", "2");
  backend.Set("config/list", "null");
  EXPECT_EQ(nobody.Get("/config"), Json::parse(R"({"a":{"b":2}})"));

  owner.Submit();
  // The lengths are given because a zero byte would end the literal: the second would be empty.
  // Each value is shorter than the one before, so a leftover tail would show.
  for (const std::string& bytes :
       {std::string("\x89PNG\0\xff", 6), std::string("\0\0\0\0", 4), std::string("ab")}) {
    owner.Send("PUT", "/files/images/contest/en/1/0.png", bytes);
    EXPECT_EQ(nobody.Send("GET", "/files/images/contest/en/1/0.png").body, bytes);
  }
}

TEST_P(Database, GuessingExportCodesIsThrottledForTheGuesserAlone) {
  backend.Set("exports/_7/data", R"("save")");
  HttpConnection proxy(http.Port());
  const auto read = [&](const std::string& code, const std::string& addresses) {
    proxy.Write(HttpConnection::Format("GET", "/db/exports/" + code + "/data", "",
                                       "X-Forwarded-For: " + addresses + "\r\n"));
    return proxy.Read().status;
  };
  int guesses = 0;
  while (guesses < 100 && read("c1", std::to_string(guesses) + ".0.0.0, 10.0.0.1") == 200) ++guesses;
  // The first address changes with each guess and the last stays, yet the guesses add up, so the
  // last one counts. A missing code reads as 200, which is why the loop can run on that status.
  EXPECT_EQ(guesses, 20);
  EXPECT_EQ(read("_7", "10.0.0.1"), 429);
  EXPECT_EQ(read("_7", "::ffff:10.0.0.1"), 429);
  EXPECT_EQ(read("_7", "10.0.0.2"), 200);

  // A machine has a whole IPv6 network of 64 bits to send from.
  for (int guess = 0; guess < 20; ++guess) read("c1", fmt::format("2001:db8:0:7::{:x}", guess));
  // Shares its first 64 bits with the guesses, unlike the address on the next line.
  EXPECT_EQ(read("_7", "2001:db8:0:7:ffff::1"), 429);
  EXPECT_EQ(read("_7", "2001:db8:0:8::1"), 200);
  Pass(std::chrono::minutes(5));
  EXPECT_EQ(read("_7", "10.0.0.1"), 200);
}

ON_BOTH_STORES(Database);

}  // namespace
}  // namespace kestrapine::server
