/*
 * Checks which name the server stores with comments and entries: the one in the author's profile,
 * not the one in the request. The tests write through the HTTP clients and read the store directly
 * through `Stored`, so they see what was kept rather than what was answered. Paths sent by clients
 * begin with `/db/`, and `substr(4)` cuts that off to give the path in the store.
 */
#include "tests/server/ServerFixture.h"

namespace kestrapine::server {
namespace {

using Names = ServerFixture;

TEST_P(Names, CommentsAndEntriesBearTheirAuthorsProfileNameWhateverTheySay) {
  // The submission itself carries the name Ada, but the owner's profile has none until the next
  // line.
  const std::string entry = owner.Submit();
  owner.Call("PATCH", "/db/users/$me", {{"n", "Ada"}});
  other.Call("PATCH", "/db/users/$me", {{"n", "Bea"}});
  const std::string comments = "/db/entries/en/1/" + entry + "/c";
  const Json posing = {{"u", "$me"}, {"n", "Ada"}, {"m", "Nice"}};

  const std::string posted = other.Call("POST", comments, posing)["key"];
  // The key is made for one second ahead, and the clock then moves to that second before the key
  // is used.
  const std::string put = PushKeyAt(now.load() + std::chrono::seconds(1));
  Pass(std::chrono::seconds(1));
  other.Call("PUT", comments + "/" + put, posing);
  const std::string otherEntry = other.Submit();
  // One without a profile name goes without a name, rather than under another's.
  ApiClient nameless = NewPlayer();
  const std::string anonymous = nameless.Call("POST", comments, posing)["key"];

  EXPECT_EQ(Stored(comments.substr(4) + "/" + posted + "/n"), "Bea");
  EXPECT_EQ(Stored(comments.substr(4) + "/" + put + "/n"), "Bea");
  EXPECT_EQ(Stored("meta/en/1/" + otherEntry + "/n"), "Bea");
  EXPECT_EQ(Stored(comments.substr(4) + "/" + anonymous), (Json{{"u", nameless.uid}, {"m", "Nice"}}));
  // Submitted before the profile had a name.
  EXPECT_EQ(Stored("meta/en/1/" + entry + "/n"), nullptr);
}

TEST_P(Names, ANameWithControlsOrTurnsOfDirectionIsRefused) {
  // Raw strings keep each backslash, so the server receives a JSON escape, not the character
  // itself.
  for (const char* name : {R"(Ada\u0000)", R"(\u0009Ada)", R"(Ad\u001fa)", R"(Ada\u007f)", R"(\u202aAda)",
                           R"(Ad\u202ba)", R"(Ada\u202c)", R"(Ada\u202d)", R"(\u202eadA)", R"(\u2066Ada)",
                           R"(Ada\u2067)", R"(Ada\u2068)", R"(Ada\u2069)"}) {
    EXPECT_EQ(StatusOf(owner, "PATCH", "/db/users/$me", fmt::format(R"({{"n":"{}"}})", name)), 400) << name;
    EXPECT_EQ(StatusOf(owner, "PUT", "/db/users/$me/n", fmt::format(R"("{}")", name)), 400) << name;
  }
  // Their neighbours, and names in any script, are taken.
  for (const char* name : {"Ada Lovelace", R"(Ada\u0080)", R"(\u2029Ada)", R"(Ada\u202f)", R"(Ada\u2065)",
                           R"(Ada\u206a)", "Zoë", "𠮷野家", "סבא"}) {
    EXPECT_EQ(StatusOf(owner, "PUT", "/db/users/$me/n", fmt::format(R"("{}")", name)), 200) << name;
  }
}

TEST_P(Names, AProfileNameThatAPlayerCouldNotSetIsNotCopied) {
  const std::string entry = owner.Submit();
  const std::string comments = "/db/entries/en/1/" + entry + "/c";
  // As an operator may have set them, or a player before names were checked.
  for (const char* stored :
       {R"("Old\u202eName")", R"("Ada\u0007")", R"("A name far longer than any player may set")"}) {
    SCOPED_TRACE(stored);
    ApiClient player = NewPlayer();
    backend.Set("users/" + player.uid + "/n", stored);
    const std::string key = player.Call("POST", comments, {{"u", "$me"}, {"n", "Bea"}, {"m", "Nice"}})["key"];
    // The comparison is with the whole comment, so neither the stored name nor the Bea that was
    // sent may appear.
    EXPECT_EQ(Stored(comments.substr(4) + "/" + key), (Json{{"u", player.uid}, {"m", "Nice"}}));
    EXPECT_EQ(Stored("meta/en/1/" + player.Submit() + "/n"), nullptr);
  }
}

ON_BOTH_STORES(Names);

}  // namespace
}  // namespace kestrapine::server
