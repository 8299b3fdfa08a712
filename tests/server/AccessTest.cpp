/*
 * Pins down which requests the server grants to an entry's owner, to another player and to nobody.
 * Most cases are rows of a table that Access::Try sends as each of the three callers, comparing
 * the status. State carries over from row to row and from caller to caller, so the order of the
 * rows is part of the test. Where players must act under their own ids, the tests call StatusOf or
 * the client directly instead.
 */
#include "tests/server/ServerFixture.h"

namespace kestrapine::server {
namespace {

struct Attempt {
  std::string method, target, body;
  /// The statuses for the owner, another player and nobody.
  int owner, other, nobody;
};

class Access : public ServerFixture {
 protected:
  /// "$me" is the owner for all three. The owner goes last, so the others meet the same state.
  void Try(const std::vector<Attempt>& attempts) {
    // Changes what "$me" is replaced by, not who is calling. After this, `other.uid` no longer
    // names the other player, so a test that needs that id can't use it after a call of Try.
    other.uid = nobody.uid = owner.uid;
    for (const Attempt& each : attempts) {
      // Names the request in a failure, which would otherwise point at the same lines for every
      // row.
      SCOPED_TRACE(each.method + ' ' + each.target + ' ' + each.body);
      EXPECT_EQ(StatusOf(nobody, each.method, each.target, each.body), each.nobody);
      EXPECT_EQ(StatusOf(other, each.method, each.target, each.body), each.other);
      EXPECT_EQ(StatusOf(owner, each.method, each.target, each.body), each.owner);
    }
  }

  // The patch is a flat object whose keys are whole database paths, so a pointer has to write each
  // slash inside a key as `~1`. "/meta~1en~11~10/u" thus means the member `u` of the key
  // "meta/en/1/0". A member that the submission lacks is added, which lets a row smuggle in one
  // more.
  static std::string SubmissionWith(const std::string& key, const std::string& pointer, const Json& value) {
    Json patch = ApiClient::Submission(key);
    patch[Json::json_pointer(pointer)] = value;
    return patch.dump();
  }
};

TEST_P(Access, Reading) {
  // The rows spell the entry's path out as `en/1/0`, so this submission has to receive the key 0.
  owner.Submit();
  owner.Call("PUT", "/files/images/contest/en/1/0.png", "picture");
  backend.Set("exports/c1234567", R"({"uid":"u","data":"text"})");
  // A 401 stands only where the owner gets through; what is closed to the owner too gives 403 to
  // all three. Limits matter as much as paths: a page of `meta` passes with `first=10`, is a 400
  // with 100000 and a 403 with no `first`. The query for one's own likes passes with `only=keys`
  // and is refused without it.
  Try({{"GET", "/db/info/en", "", 200, 200, 200},
       {"GET", "/db/notice", "", 200, 200, 200},
       {"GET", "/db/config", "", 200, 200, 200},
       {"GET", "/db/users/$me", "", 200, 200, 200},
       {"GET", "/db/users", "", 403, 403, 403},
       {"GET", "/db/users?order=key&first=1", "", 403, 403, 403},
       {"GET", "/db/submits/$me/en/1", "", 200, 403, 401},
       {"GET", "/db/submits", "", 403, 403, 403},
       {"GET", "/db/meta/en/1/0", "", 200, 200, 200},
       {"GET", "/db/meta/en/1?order=key&first=10", "", 200, 200, 200},
       {"GET", "/db/meta/en/1?order=key&first=100000", "", 400, 400, 400},
       {"GET", "/db/meta/en/1?order=key", "", 403, 403, 403},
       {"GET", "/db/meta/en?order=key&first=1", "", 403, 403, 403},
       {"GET", "/db/entries/en/1/0", "", 200, 200, 200},
       {"GET", "/db/entries/en/1/0/c", "", 200, 200, 200},
       {"GET", "/db/entries/en/1", "", 403, 403, 403},
       {"GET", "/db/entries/en/1?order=key&first=5", "", 403, 403, 403},
       {"GET", "/db/entries/en/1?order=lt&first=5", "", 403, 403, 403},
       {"GET", "/db/users/$me?order=n", "", 400, 400, 400},
       {"GET", "/files/images/contest/en/1/0.png", "", 200, 200, 200},
       {"GET", "/db/likes/en/1/0", "", 403, 403, 403},
       {"GET", "/db/likes/en/1/0?order=key&first=1&only=keys", "", 403, 403, 403},
       {"GET", "/db/likes/en/1/0/$me", "", 200, 403, 401},
       {"GET", "/db/likes/en/1?order=$me&equal=true&only=keys", "", 200, 403, 401},
       {"GET", "/db/likes/en/1?order=$me&equal=true", "", 403, 403, 403},
       {"GET", "/db/likes/en/1?order=key&first=1&only=keys", "", 403, 403, 403},
       {"GET", "/db/likes/en/1", "", 403, 403, 403},
       {"GET", "/db/likes/en?order=$me&only=keys", "", 403, 403, 403},
       {"GET", "/db/likes", "", 403, 403, 403},
       {"GET", "/db/gifts/$me", "", 200, 403, 401},
       {"GET", "/db/gifts", "", 403, 403, 403},
       {"GET", "/db/exports/c1234567/data", "", 200, 200, 200},
       {"GET", "/db/exports/c1234567", "", 403, 403, 403},
       {"GET", "/db/exports/c1234567/uid", "", 403, 403, 403},
       {"GET", "/db/exports?order=key&first=1", "", 403, 403, 403},
       {"GET", "/db/logs", "", 403, 403, 403},
       {"GET", "/db/elsewhere", "", 403, 403, 403},
       {"GET", "/db", "", 403, 403, 403}});
}

TEST_P(Access, WritingProfilesGiftsExportsAndLogs) {
  // Planted by the operator, as the rows below show that players can't create gifts. Its empty
  // `received_at` is what lets the owner fill it in once: the first time gives 200, the next 409.
  backend.Set("gifts/" + owner.uid + "/g", R"({"type":"special","received_at":""})");
  // Some statuses follow from the order of callers. Nobody goes first and takes the free export
  // key, so the other two get 409. For the log, nobody is turned away with 401, the other player
  // writes `k1`, and the owner then finds it taken.
  Try({{"PUT", "/db/info/en/days", "99", 403, 403, 403},
       {"PUT", "/db/notice", R"({"English":"x"})", 403, 403, 403},
       {"PATCH", "/db/config", R"({"a":1})", 403, 403, 403},
       {"DELETE", "/db", "", 403, 403, 403},
       {"PATCH", "/db/users/$me", R"({"n":"Ada","uid":"","ui":3})", 200, 403, 401},
       {"PATCH", "/db/users/$me", R"({"n":"Eve","stats/rk_1":9})", 403, 403, 401},
       {"PUT", "/db/users/$me/stats", R"({"lk":9})", 403, 403, 401},
       {"PUT", "/db/users/$me", R"({"n":"Eve"})", 403, 403, 403},
       {"PUT", "/db/gifts/$me/new", R"({"type":"special","received_at":""})", 403, 403, 403},
       {"PUT", "/db/gifts/$me/new/received_at", R"("now")", 404, 403, 401},
       {"PATCH", "/db/gifts/$me/g", R"({"received_at":"now","type":"contest"})", 403, 403, 401},
       {"PATCH", "/db/gifts/$me/g", R"({"received_at":"2026-03-14 09:00:00"})", 200, 403, 401},
       {"PATCH", "/db/gifts/$me/g", R"({"received_at":"again"})", 409, 403, 401},
       {"PATCH", "/db/gifts/$me/g", R"({"received_at":""})", 403, 403, 401},
       {"PUT", "/db/exports/c1234567", R"({"uid":"","data":"a","date":"2026-03-14"})", 409, 409, 200},
       {"PUT", "/db/exports/_1234567", R"({"data":"a"})", 403, 403, 403},
       {"PUT", "/db/exports/c1234567/data", R"("b")", 403, 403, 403},
       {"DELETE", "/db/exports/c1234567", "", 403, 403, 403},
       {"PUT", "/db/logs/k1", R"({"uid":"$me","evt":20,"p1":"box"})", 409, 200, 401},
       {"DELETE", "/db/logs/k1", "", 403, 403, 401}});
  // The other player wrote this log with the owner's id in the body, because Try fills "$me" with
  // it. The stored id must differ from the one that was sent.
  EXPECT_NE(Stored("logs/k1/uid"), owner.uid) << "the log names who really wrote";
}

TEST_P(Access, AnEntryFromSubmissionToWithdrawal) {
  // Reserves a key without submitting, so that the first rows meet an entry that does not exist
  // yet.
  const std::string key = owner.ReserveKey();
  const std::string picture = "/files/images/contest/en/1/0.png";
  const std::string comment = R"({"u":"$me","n":"Ada","ui":1,"m":"Nice","lv":2})";
  // One key for all the rows, so that they meet the same comment: the owner's PATCH creates it, a
  // PUT to it is then a 409, and the DELETE removes it.
  const std::string k1 = PushKeyAt(now);
  // The rows follow the life of an entry. Before it exists, likes and comments give 404 and a
  // picture 403. Altered submissions must all fail before the plain one gets its 200, since a
  // repeat of that one gives 409. The picture can be put only while the entry stands, and deleted
  // only after the withdrawal.
  Try({{"PUT", picture, "png", 403, 403, 401},
       {"PUT", "/db/likes/en/1/0/$me", "true", 404, 403, 401},
       {"PUT", "/db/entries/en/1/0/c/" + k1, comment, 404, 403, 401},
       {"POST", "/db/entries/en/1/0/c", comment, 404, 403, 401},
       {"PUT", "/db/submits/$me/en/1", R"("0")", 403, 403, 401},
       {"PATCH", "/db", ApiClient::Submission("7").dump(), 403, 403, 401},
       {"PATCH", "/db", SubmissionWith(key, "/meta~1en~11~10/u", "someone"), 403, 403, 401},
       {"PATCH", "/db", SubmissionWith(key, "/meta~1en~11~10/l", 5), 403, 403, 401},
       {"PATCH", "/db", SubmissionWith(key, "/meta~1en~11~10/rk", 1), 403, 403, 401},
       {"PATCH", "/db", SubmissionWith(key, "/entries~1en~11~10/c/k1/m", "planted"), 403, 403, 401},
       {"PATCH", "/db", SubmissionWith(key, "/likes~1en~11~10/fan", true), 403, 403, 401},
       {"PATCH", "/db", SubmissionWith(key, "/submits~1$me~1en~11", "5"), 400, 403, 401},
       {"PATCH", "/db", SubmissionWith(key, "/entries~1en~11~10", nullptr), 400, 403, 401},
       {"PATCH", "/db", ApiClient::Submission(key).dump(), 200, 403, 401},
       {"PATCH", "/db", ApiClient::Submission(key).dump(), 409, 403, 401},
       {"PUT", "/db/meta/en/1/0/l", "99", 403, 403, 403},
       {"PUT", "/db/entries/en/1/0/lt", R"("x")", 403, 403, 403},
       {"PUT", picture, "png", 200, 403, 401},
       {"DELETE", picture, "", 403, 403, 401},
       {"PUT", "/db/likes/en/1/0/$me", "true", 200, 403, 401},
       {"DELETE", "/db/likes/en/1/0/$me", "", 403, 403, 401},
       {"PATCH", "/db/entries/en/1/0/c", R"({")" + k1 + R"(":)" + comment + "}", 200, 403, 401},
       {"PUT", "/db/entries/en/1/0/c/" + k1, comment, 409, 403, 401},
       {"POST", "/db/entries/en/1/0", comment, 403, 403, 403},
       {"DELETE", "/db/entries/en/1/0/c", "", 403, 403, 403},
       {"DELETE", "/db/entries/en/1/0/c/" + k1, "", 200, 403, 401},
       {"DELETE", "/db/meta/en/1/0", "", 403, 403, 401},
       {"DELETE", "/db/likes/en/1/0", "", 403, 403, 401},
       {"PATCH", "/db", ApiClient::Withdrawal(key).dump(), 200, 403, 401},
       {"PUT", picture, "png", 403, 403, 401},
       {"DELETE", picture, "", 200, 403, 401},
       {"GET", picture, "", 404, 404, 404},
       {"POST", "/entry-keys/en/1", "", 200, 200, 401}});
}

TEST_P(Access, APlayerCannotReachAnothersEntryThroughTheirOwnNodes) {
  const std::string key = owner.Submit();
  const std::string comment = "/db/entries/en/1/0/c/" + PushKeyAt(now);
  // Asserted, because the owner's two refusals below mean something only if the comment is there.
  ASSERT_EQ(StatusOf(other, "PUT", comment, R"({"u":"$me","m":"Nice"})"), 200);
  EXPECT_EQ(StatusOf(other, "PATCH", "/db", ApiClient::Withdrawal(key).dump()), 403);
  EXPECT_EQ(StatusOf(other, "PATCH", "/db", ApiClient::Submission(key).dump()), 403);
  EXPECT_EQ(StatusOf(owner, "PUT", comment, R"({"u":"$me","m":"Nice"})"), 403);
  EXPECT_EQ(StatusOf(owner, "DELETE", comment), 403);

  // The other player's own entry has the key 1. Swapping its likes for those of entry 0 leaves a
  // patch that is theirs but for one path, and that path must sink the whole of it.
  Json mixed = ApiClient::Withdrawal(other.Submit());
  mixed.erase("likes/en/1/1");
  mixed["likes/en/1/0"] = nullptr;
  EXPECT_EQ(StatusOf(other, "PATCH", "/db", mixed.dump()), 403);
}

TEST_P(Access, OnlyALikerKnowsWhatTheyLiked) {
  const std::string key = owner.Submit();
  other.Like(key);
  for (ApiClient* caller : {&nobody, &owner, &other}) {
    EXPECT_EQ(StatusOf(*caller, "GET", "/db/likes/en/1/" + key), 403) << "author, liker and stranger alike";
  }
  EXPECT_EQ(other.Get("/db/likes/en/1/" + key + "/$me"), true);
  // Each match comes as a pair of key and null, as only keys were asked for.
  EXPECT_EQ(other.Get("/db/likes/en/1?order=$me&equal=true&only=keys"), Json::parse(R"([["0",null]])"));
  // Null says that the owner has not liked the entry. Asking for the other player's like by id is
  // refused instead, so the answer does not give it away.
  EXPECT_EQ(owner.Get("/db/likes/en/1/" + key + "/$me"), nullptr);
  EXPECT_EQ(StatusOf(owner, "GET", "/db/likes/en/1/" + key + "/" + other.uid), 403);
}

// Tests written with TEST_P run only once their suite is instantiated, which is left to this line.
ON_BOTH_STORES(Access);

}  // namespace
}  // namespace kestrapine::server
