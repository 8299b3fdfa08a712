/*
 * Makes a contest request fail in each of seven ways, in English and in Korean, and checks what
 * the player is told. The fixture starts a server and a game for one pair of language and cause, a
 * method brings the failure about, and Alert reads the popup that results. The test compares it
 * with Expected, then looks for the words of RawWords in the log and makes sure they are not in
 * the message.
 */
#include <map>

#include <gtest/gtest.h>

#include "server/Limits.h"
#include "tests/play/contest/ContestServer.h"

namespace kestrapine {
namespace {

/// Why a request of the contest fails.
enum class Mishap { Offline, Silent, ServerDown, AlreadyEntered, TooLarge, Withdrawn, EntryFull };

// The names stand in the order of the enum, whose value is the index: TooLarge is 4 and gives the
// fifth. A new cause must be added at the same place in both, and at() throws if its name is
// missing at the end.
const char* NameOf(Mishap mishap) {
  return std::array{"Offline", "Silent", "ServerDown", "AlreadyEntered", "TooLarge", "Withdrawn", "EntryFull"}
      .at(static_cast<int>(mishap));
}

struct Told {
  std::string title;
  std::string message;
};

// Looked up with at(), which throws for a gap, so each language needs all the causes. Within a
// language no two messages may be alike, as the test compares them.
const std::map<std::string, std::map<Mishap, Told>> Expected = {
    {"English",
     {{Mishap::Offline, {"Something went wrong", ConnectionError}},
      {Mishap::Silent, {"Something went wrong", ServerTimedOut}},
      {Mishap::ServerDown, {"Something went wrong", ServerUnreachable}},
      {Mishap::AlreadyEntered,
       {"Not entered", "You've already entered this contest, perhaps from another device."}},
      {Mishap::TooLarge, {"Not entered", "This is too large to send. Make it smaller and try again."}},
      {Mishap::Withdrawn, {"Something went wrong", "This entry has been withdrawn from the contest."}},
      {Mishap::EntryFull, {"Something went wrong", "This entry takes no more comments."}}}},
    {"Korean",
     {{Mishap::Offline,
       {"문제가 발생했어요", "인터넷 연결이 필요해요. 연결 상태를 확인하고 다시 시도해 주세요."}},
      {Mishap::Silent, {"문제가 발생했어요", "서버 응답 시간이 초과됐어요. 다시 시도해 주세요."}},
      {Mishap::ServerDown,
       {"문제가 발생했어요", "지금은 게임 서버에 연결할 수 없어요. 잠시 후 다시 시도해 주세요."}},
      {Mishap::AlreadyEntered,
       {"출품하지 못했어요", "이미 이 콘테스트에 출품했어요. 다른 기기에서 출품했을 수 있어요."}},
      {Mishap::TooLarge,
       {"출품하지 못했어요", "용량이 너무 커서 보낼 수 없어요. 줄인 다음 다시 시도해 주세요."}},
      {Mishap::Withdrawn, {"문제가 발생했어요", "출품이 취소된 작품이에요."}},
      {Mishap::EntryFull, {"문제가 발생했어요", "이 작품에는 더 이상 댓글을 남길 수 없어요."}}}},
};

/// What the network or the server said, which goes to the log and not to the player.
const std::map<Mishap, std::string> RawWords = {
    {Mishap::Offline, "the network is unreachable"},
    {Mishap::Silent, "the request timed out"},
    {Mishap::ServerDown, "Couldn't connect to server"},
    {Mishap::AlreadyEntered, "a player has one entry in a contest"},
    {Mishap::TooLarge, "the layout is too large"},
    {Mishap::Withdrawn, "no such entry"},
    {Mishap::EntryFull, "the entry takes no more comments"}};

using Case = std::tuple<std::string, Mishap>;

class FailureTexts : public testing::TestWithParam<Case> {
 protected:
  const std::string& Language() const { return std::get<0>(GetParam()); }
  Mishap Why() const { return std::get<1>(GetParam()); }
  // Any language other than Korean counts as "en", so a third one needs its code here.
  std::string Code() const { return Language() == "Korean" ? "ko" : "en"; }

  /// The same patch in the contest of the player's language.
  Json InContest(const Json& patch) const {
    // The client's patches are made for the English contest: "meta/en/1/7" becomes "meta/ko/1/7".
    // Each path must contain "/en/", because replace throws when find comes back without a
    // position.
    Json local;
    for (const auto& [path, value] : patch.items()) {
      std::string localPath = path;
      localPath.replace(localPath.find("/en/"), 4, "/" + Code() + "/");
      local[localPath] = value;
    }
    return local;
  }

  /// Another device of the same player has entered the running contest meanwhile.
  void EnterFromAnotherDevice() const {
    // Writes the entry and the player's pointer to it straight into the store. It takes the first
    // user for the player, so it must run before any rival joins.
    const std::string uid = server.Get("users").begin().key();
    server.Set("meta/" + Code() + "/1/5", {{"u", uid}, {"t", "Elsewhere"}});
    server.Set("submits/" + uid + "/" + Code() + "/1", "5");
  }

  Told TryToEnter() {
    if (Why() == Mishap::Offline) player.Do("network off");
    if (Why() == Mishap::Silent) player.Do("network hold");
    if (Why() == Mishap::ServerDown) server.Stop();
    player.Tap("submitButton");
    // The first three causes already fail when the slots are asked for. These two have to get as
    // far as sending an entry, and the other device enters after the slot is chosen, while this
    // game still believes that the player has no entry.
    if (Why() == Mishap::AlreadyEntered || Why() == Mishap::TooLarge) {
      player.Tap("slot0");
      if (Why() == Mishap::AlreadyEntered) EnterFromAnotherDevice();
      player.Tap("MyDioramaSlotPopup/card/confirmButton");
    }
    return Alert();
  }

  /// Opens a rival's entry; gives the rival and the entry's key.
  std::pair<ApiClient, std::string> OpenRivalsEntry() {
    ApiClient rival = server.NewRival();
    const std::string key = rival.Call("POST", "/entry-keys/" + Code() + "/1")["key"];
    rival.Call("PATCH", "/db", InContest(ApiClient::Submission(key)));
    // The contest was opened before the rival entered, so a new page has to be drawn to show the
    // entry.
    player.Tap("shuffleButton");
    OpenEntry(player, "Harbour");
    return {std::move(rival), key};
  }

  Told LikeAWithdrawnEntry() {
    auto [rival, key] = OpenRivalsEntry();
    // Withdrawn after the game has opened it, so the heart can still be tapped and it is the
    // server that refuses.
    rival.Call("PATCH", "/db", InContest(ApiClient::Withdrawal(key)));
    player.Tap("likeButton");
    return Alert();
  }

  /// The comment is short: the entry holds as many as it takes.
  Told CommentOnAFullEntry() {
    const std::string key = OpenRivalsEntry().second;
    // Just the count is raised to the limit; no comments are written.
    server.Set("meta/" + Code() + "/1/" + key + "/c", server::limits::CommentsPerEntry);
    WriteComment(player, "Lovely");
    return Alert();
  }

  Told Alert() {
    player.WaitFor("AlertPopup/card");
    // The slot popup may still be closing behind the alert, and its texts would otherwise be part
    // of the check for readability.
    player.WaitUntilGone("MyDioramaSlotPopup");
    const Told told{player.Text("AlertPopup/card/titleText"),
                    player.Text("AlertPopup/card/body/messageText")};
    player.ExpectReadable();
    return told;
  }

  // Declared before the player, which needs its address; members are destroyed in reverse, so the
  // game ends before its server.
  ContestServer server;
  // TooLarge needs a layout that the server refuses for its size, and the other causes make do
  // with one item.
  Player player =
      ContestantWith(DecoratedSlot("Pier", Why() == Mishap::TooLarge ? server::limits::LayoutItems : 1),
                     server.Url(), {.arguments = {"--language", Language()}});
};

TEST_P(FailureTexts, EachCauseHasItsOwnTextInTheLanguageAndTheRawWordsAreLogged) {
  OpenContests(player);
  const Told told = Why() == Mishap::Withdrawn   ? LikeAWithdrawnEntry()
                    : Why() == Mishap::EntryFull ? CommentOnAFullEntry()
                                                 : TryToEnter();
  const Told& expected = Expected.at(Language()).at(Why());
  EXPECT_EQ(told.title, expected.title);
  EXPECT_EQ(told.message, expected.message);
  // A message shared by two causes would leave the player unable to tell them apart.
  for (const auto& [other, text] : Expected.at(Language())) {
    if (other == Why()) continue;
    EXPECT_NE(told.message, text.message) << NameOf(other);
  }
  const std::string& raw = RawWords.at(Why());
  EXPECT_EQ(told.message.find(raw), std::string::npos);
  // The raw words must reach the log, where a maintainer can find the cause.
  EXPECT_NE(player.Log().find(raw), std::string::npos) << raw;
  player.TakeErrors();
}

// Two languages by seven causes make 14 tests, with names such as KoreanTooLarge.
INSTANTIATE_TEST_SUITE_P(In, FailureTexts,
                         testing::Combine(testing::Values("English", "Korean"),
                                          testing::Values(Mishap::Offline, Mishap::Silent, Mishap::ServerDown,
                                                          Mishap::AlreadyEntered, Mishap::TooLarge,
                                                          Mishap::Withdrawn, Mishap::EntryFull)),
                         [](const testing::TestParamInfo<Case>& info) {
                           return std::get<0>(info.param) + NameOf(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace kestrapine
