/*
 * Sends malformed, oversized and injected input and checks the exact status as well as that
 * nothing was stored. The cases sit in tables that go through HTTP clients or, for broken HTTP,
 * raw connections. Free text is the counterpart: the same kind of characters must come back
 * unchanged where text is allowed. The last test leaves many connections half finished and checks
 * that others are still served.
 */
#include <list>

#include "server/Limits.h"
#include "tests/server/ServerFixture.h"

namespace kestrapine::server {
namespace {

using HostileInput = ServerFixture;

// Dumping adds the quotes and the escapes, so text with quotes of its own remains a single JSON
// value.
std::string Quoted(const std::string& text) {
  return Json(text).dump();
}

TEST_P(HostileInput, IsRefusedAndChangesNothing) {
  owner.Submit();
  const std::string key = other.ReserveKey();
  // Spoils one field of an otherwise good submission, so that the refusal can be put down to that
  // field.
  const auto submissionWith = [&](const std::string& node, const std::string& field, const Json& value) {
    Json patch = ApiClient::Submission(key);
    patch[node + "/en/1/" + key][field] = value;
    return patch.dump();
  };
  const std::string name = "/db/users/$me/n";
  const std::string sql = "x'%3B%20DROP%20TABLE%20nodes%3B--";
  // In the fourth body a length of 8 keeps the zero byte and the four letters after it; a parser
  // that stopped at the zero would see a good string and accept it. The half million brackets test
  // how deep nesting is handled.
  const struct {
    std::string method, target, body;
    int status;
  } cases[] = {
      {"PUT", name, "", 400},
      {"PUT", name, R"({"n":)", 400},
      {"PUT", name, "\"\xff\xfe\"", 400},
      {"PUT", name, std::string("\"a\"\0junk", 8), 400},
      {"PUT", name, "5", 400},
      {"PUT", name, std::string(500'000, '[') + std::string(500'000, ']'), 400},
      {"PUT", name, Quoted(std::string(limits::NameLength + 1, 'a')), 413},
      {"PUT", "/db/users/$me/ui", "-1", 400},
      {"PUT", "/db/users/$me/ui", "1e999", 400},
      {"PUT", "/db/users/$me/ui", "99999999999", 400},
      {"PATCH", "/db/users/$me", "[1]", 400},
      {"PATCH", "/db/users/$me", R"({"n":"Ada","ui":"x"})", 400},
      {"PATCH", "/db/users/$me", R"({"n":"Ada","n/x":"y"})", 400},
      {"PATCH", "/db/users/$me", R"({"../x/n":"Ada"})", 400},
      {"PATCH", "/db/users/$me", R"({"":"Ada"})", 400},
      {"PUT", "/db/logs/k1", R"({"a'); DELETE FROM nodes;--":1})", 400},
      {"PUT", "/db/logs/k1", R"({"p1":{"deep":1}})", 400},
      {"POST", "/db/entries/en/1/0/c", R"({"u":"$me","m":)" + Quoted(std::string(999, 'a')) + "}", 413},
      {"POST", "/db/entries/en/1/0/c", R"({"u":"$me","m":"Hi","extra":1})", 400},
      {"PUT", "/db/entries/en/1/0/c/k1", R"({"u":"$me","m":"Hi"})", 400},
      {"PUT", "/db/entries/en/1/0/c/" + PushKeyAt(now.load() + std::chrono::hours(1)),
       R"({"u":"$me","m":"Hi"})", 409},
      {"PATCH", "/db", submissionWith("meta", "t", std::string(limits::TitleLength + 1, 'a')), 413},
      {"PATCH", "/db", submissionWith("entries", "i", std::vector<Json>(999, {{"k", "a"}})), 413},
      {"PATCH", "/db", submissionWith("entries", "i", Json::array({5})), 400},
      {"PATCH", "/db", submissionWith("entries", "c_p", {{"x", 1e300}}), 400},
      {"GET", "/db/users/../exports", "", 400},
      {"GET", "/db/users/%2e%2e/exports", "", 400},
      {"GET", "/db/users//n", "", 400},
      {"GET", "/db/users/a%00b", "", 400},
      {"GET", "/db/users/a,b", "", 400},
      {"GET", "/db/users/" + std::string(999, 'a'), "", 400},
      {"GET", "/db/users/a/a/a/a/a/a/a/a/a/a/a/a/a", "", 400},
      {"GET", "/db/users/" + sql, "", 400},
      {"GET", "/db/meta/en/1?first=1&order=" + sql, "", 400},
      {"GET", "/db/meta/en/1?order=key&first=1%20OR%201=1", "", 400},
      {"GET", "/db/meta/en/1?order=key&first=-1", "", 400},
      {"GET", "/db/meta/en/1?order=key&first=1&start=%22" + sql + "%22", "", 400},
      {"GET", "/db/meta/en/1?order=l&first=1&equal=" + sql, "", 400},
      {"GET", "/db/meta/en/1?order=key&first=1&start=%zz", "", 400},
      {"GET", "/files/images/contest/en/1/../../../../etc/passwd", "", 400},
      {"PUT", "/files/images/other.png", "png", 403},
      {"POST", "/entry-keys/" + sql + "/1", "", 400},
      {"POST", "/entry-keys/xx/1", "", 404},
      {"POST", "/entry-keys/en/01", "", 404},
      {"POST", "/auth/signup", R"({"email":"a@b'; DROP TABLE accounts;--","password":"secret"})", 400},
      {"POST", "/auth/signin", R"({"email":"'OR'1'='1@b","password":"secret"})", 400},
      {"POST", "/auth/signin", R"({"email":"a@b","password":"' OR '1'='1"})", 401},
      {"POST", "/auth/signin", R"({"email":["a@b"],"password":null})", 400},
      {"GET", "/nowhere", "", 404},
  };
  for (const auto& each : cases) {
    // The token is a valid one, so the 401 in the table comes from the wrong password and not from
    // want of a session. The body is cut to 80 characters because one of them runs to a million.
    EXPECT_EQ(StatusOf(other, each.method, each.target, each.body), each.status)
        << each.method << ' ' << each.target << ' ' << each.body.substr(0, 80);
  }
  EXPECT_EQ(
      StatusOf(owner, "PUT", "/files/images/contest/en/1/0.png", std::string(limits::PictureBytes + 1, 'x')),
      413);
  EXPECT_EQ(other.Submit(), key) << "no refusal has used the key up";
  // Must match no session, although pasted into a query it would be a condition that holds for
  // each row.
  other.token = "' OR '1'='1";
  EXPECT_EQ(StatusOf(other, "PUT", name, Quoted("Eve")), 401);
}

TEST_P(HostileInput, FreeTextIsKeptAsItIs) {
  owner.Submit();
  std::string longest;
  // An emoji takes four bytes in UTF-8, so this passes only if the limit counts characters: in
  // bytes it would be four times over.
  for (int i = 0; i < limits::CommentLength; ++i) longest += "😀";
  for (const std::string& text :
       {std::string("'); DROP TABLE nodes;-- :1 $1 \\\""), std::string("a\0b", 3), longest}) {
    const std::string key = other.Call("POST", "/db/entries/en/1/0/c", {{"u", "$me"}, {"m", text}})["key"];
    EXPECT_EQ(nobody.Get("/db/entries/en/1/0/c/" + key + "/m"), text);
  }
}

TEST_P(HostileInput, BrokenHttpIsAnsweredAndTheConnectionClosed) {
  const std::string oversized(limits::BodyBytes + 1, ' ');
  // The chunk size is hexadecimal, so 200001 announces 2,097,153 bytes. It is written out and not
  // worked out from `BodyBytes`, so a new limit calls for another look at it. The huge
  // Content-Length has to be refused on the header alone, as just two bytes of body follow.
  const std::pair<std::string, int> cases[] = {
      {"\x16\x03\x01 nonsense\r\n\r\n", 400},
      {"BREW /health HTTP/1.1\r\n\r\n", 400},
      {"PUT /db/exports/c1 HTTP/1.1\r\nContent-Length: -5\r\n\r\n", 400},
      {HttpConnection::Format("GET", "/" + std::string(100'000, 'a')), 413},
      {HttpConnection::Format("PUT", "/db/exports/c1", oversized), 413},
      {"PUT /db/exports/c1 HTTP/1.1\r\nContent-Length: 99999999999\r\n\r\nab", 413},
      {"PUT /db/exports/c1 HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n200001\r\n" + oversized, 413},
  };
  for (const auto& [bytes, status] : cases) {
    HttpConnection connection(http.Port());
    connection.Write(bytes);
    const HttpAnswer answer = connection.Read();
    EXPECT_EQ(answer.status, status) << bytes.substr(0, 60);
    EXPECT_THAT(answer.header, testing::ContainsRegex("Date: ..., .. ... 2... ..:..:.. GMT"));
    // Status 0 means that the connection ended without another answer, so the rest of an oversized
    // body is not taken for a new request.
    EXPECT_EQ(connection.Read().status, 0);
  }
  EXPECT_EQ(Stored("exports"), nullptr);
}

TEST_P(HostileInput, SlowAndIdleConnectionsStarveNobodyAndAreDropped) {
  const std::string request = HttpConnection::Format("PUT", "/db/exports/c1", R"({"data":"slowly"})");
  // Nothing sent, a piece of the first line, and all but the last five bytes.
  const std::size_t stops[] = {0, 10, request.size() - 5};
  std::list<HttpConnection> stalled;
  for (int i = 0; i < 300; ++i) stalled.emplace_back(http.Port()).Write(request.substr(0, stops[i % 3]));
  EXPECT_EQ(NewPlayer().Submit(), "0");
  // The last index is 299, and 299 % 3 is 2, so this connection lacks just those five bytes and
  // can still be completed.
  stalled.back().Write(request.substr(stops[2]));
  EXPECT_EQ(stalled.back().Read().status, 200);

  // A second server on the same backend, whose short patience lets the test see stalled
  // connections dropped after 50 milliseconds.
  const HttpServer impatient(backend, {.patience = std::chrono::milliseconds(50)});
  for (const std::size_t stop : stops) {
    HttpConnection connection(impatient.Port());
    connection.Write(request.substr(0, stop));
    EXPECT_EQ(connection.Read().status, 0);
  }
}

ON_BOTH_STORES(HostileInput);

}  // namespace
}  // namespace kestrapine::server
