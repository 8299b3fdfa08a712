#include <map>

#include <gtest/gtest.h>

#include "server/Limits.h"
#include "tests/play/contest/ContestServer.h"

namespace kestrapine {
namespace {

/// Why entering the contest fails.
enum class Cause { Offline, Silent, AlreadyEntered, TooLarge };

struct Told {
  std::string title;
  std::string message;
};

const std::map<std::string, std::map<Cause, Told>> Expected = {
    {"English",
     {{Cause::Offline, {"Something went wrong", "You need to sign in.\n" + ConnectionError}},
      {Cause::Silent, {"Something went wrong", "You need to sign in.\n" + ServerTimedOut}},
      {Cause::AlreadyEntered, {"Not entered", "That's already been done, perhaps on another device."}},
      {Cause::TooLarge, {"Not entered", "This is too large to send. Make it smaller and try again."}}}},
    {"Korean",
     {{Cause::Offline,
       {"문제가 발생했어요",
        "로그인이 필요해요.\n인터넷 연결이 필요해요. 연결 상태를 확인하고 다시 시도해 주세요."}},
      {Cause::Silent,
       {"문제가 발생했어요", "로그인이 필요해요.\n서버 응답 시간이 초과됐어요. 다시 시도해 주세요."}},
      {Cause::AlreadyEntered, {"출품하지 못했어요", "이미 처리됐어요. 다른 기기에서 진행했을 수 있어요."}},
      {Cause::TooLarge,
       {"출품하지 못했어요", "용량이 너무 커서 보낼 수 없어요. 줄인 다음 다시 시도해 주세요."}}}},
};

const char* NameOf(Cause cause) {
  return std::array{"Offline", "Silent", "AlreadyEntered", "TooLarge"}.at(static_cast<int>(cause));
}

using Case = std::tuple<std::string, Cause>;

class FailureTexts : public testing::TestWithParam<Case> {
 protected:
  const std::string& Language() const { return std::get<0>(GetParam()); }
  Cause Why() const { return std::get<1>(GetParam()); }
  std::string Code() const { return Language() == "Korean" ? "ko" : "en"; }

  /// Another device of the same player has entered the running contest meanwhile.
  void EnterFromAnotherDevice() const {
    const std::string uid = server.Get("users").begin().key();
    server.Set("meta/" + Code() + "/1/5", {{"u", uid}, {"t", "Elsewhere"}});
    server.Set("submits/" + uid + "/" + Code() + "/1", "5");
  }

  Told TryToEnter() {
    OpenContests(player);
    if (Why() == Cause::Offline) player.Do("network off");
    if (Why() == Cause::Silent) player.Do("network hold");
    player.Tap("submitButton");
    if (Why() == Cause::AlreadyEntered || Why() == Cause::TooLarge) {
      player.Tap("slot0");
      if (Why() == Cause::AlreadyEntered) EnterFromAnotherDevice();
      player.Tap("MyDioramaSlotPopup/card/confirmButton");
    }
    player.WaitFor("AlertPopup/card");
    player.WaitUntilGone("MyDioramaSlotPopup");
    const Told told{player.Text("AlertPopup/card/titleText"),
                    player.Text("AlertPopup/card/body/messageText")};
    player.ExpectReadable();
    return told;
  }

  ContestServer server;
  Player player =
      ContestantWith(DecoratedSlot("Pier", Why() == Cause::TooLarge ? server::limits::LayoutItems : 1),
                     server.Url(), {.arguments = {"--language", Language()}});
};

TEST_P(FailureTexts, EachCauseHasItsOwnTextInTheLanguageAndTheRawWordsAreLogged) {
  const Told told = TryToEnter();
  const Told& expected = Expected.at(Language()).at(Why());
  EXPECT_EQ(told.title, expected.title);
  EXPECT_EQ(told.message, expected.message);
  for (const auto& [other, text] : Expected.at(Language())) {
    if (other == Why()) continue;
    EXPECT_NE(told.message, text.message) << NameOf(other);
  }
  const std::string raw = std::array{"the network is unreachable", "the request timed out",
                                     "a player has one entry in a contest", "the layout is too large"}
                              .at(static_cast<int>(Why()));
  EXPECT_EQ(told.message.find(raw), std::string::npos);
  EXPECT_NE(player.Log().find(raw), std::string::npos);
  player.TakeErrors();
}

INSTANTIATE_TEST_SUITE_P(In, FailureTexts,
                         testing::Combine(testing::Values("English", "Korean"),
                                          testing::Values(Cause::Offline, Cause::Silent,
                                                          Cause::AlreadyEntered, Cause::TooLarge)),
                         [](const testing::TestParamInfo<Case>& info) {
                           return std::get<0>(info.param) + NameOf(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace kestrapine
