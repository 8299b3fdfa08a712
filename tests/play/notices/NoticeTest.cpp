/*
 * Tests when the notice pops up by itself, what it says and how it fails. `SharedBackEnd` holds
 * the published notice across the player's restarts, and each start gets its own time, so that the
 * dates the game stored earlier decide whether the popup comes. A first start without a readable
 * stored date shows none.
 */
#include <gmock/gmock.h>

#include "tests/play/steps/SettingsSteps.h"

namespace kestrapine {
namespace {

using testing::HasSubstr;

const std::string Message = "messageView/content/messageText";

/// Starts the game again at that time, and gives the notice that appears; empty for none.
std::string NoticeAt(Player& player, const std::string& time, const std::string& button = "closeButton") {
  player.QuitAndStartAgain({"--now", time});
  WaitForMain(player);
  // Looks only once, so the popup has to be up by the time the main screen is.
  if (!player.Sees("NoticePopup")) return "";
  const std::string text = player.Text(Message);
  player.Tap(button);
  return text;
}

TEST(Notice, AppearsWhenItIsNewOrAnHourHasPassedUnlessDeclinedThatDay) {
  const SharedBackEnd backEnd;
  backEnd.Set("notice", {{"English", "Hello"}});
  // The player reads French and the notice has only English, so the text expected below is the
  // fallback.
  Player player = PlayerInMain({}, backEnd.Options({"--language", "French"}));
  EXPECT_FALSE(player.Sees("NoticePopup"));
  EXPECT_EQ(NoticeAt(player, "2026-03-05T09:00:00"), "Hello");
  EXPECT_EQ(NoticeAt(player, "2026-03-05T09:59:00"), "");

  backEnd.Set("notice", {{"English", "Changed"}});
  // Only 30 seconds after the last look, but the text is new.
  EXPECT_EQ(NoticeAt(player, "2026-03-05T09:59:30"), "Changed");
  EXPECT_EQ(NoticeAt(player, "2026-03-05T10:30:00"), "");
  // More than an hour after 09:59:30, so it comes again, and this time it is declined for the day.
  EXPECT_EQ(NoticeAt(player, "2026-03-05T11:01:00", "showTodayButton"), "Changed");
  EXPECT_EQ(NoticeAt(player, "2026-03-05T23:00:00"), "");
  TapInSettings(player, "showNoticeButton");
  EXPECT_EQ(player.Text(Message), "Changed");
  // The same day of the month as the refusal, so comparing the day's number alone would hide it.
  EXPECT_EQ(NoticeAt(player, "2026-04-05T09:00:00"), "Changed");
}

TEST(Notice, IsInThePlayersLanguageScrollsWhenLongAndSurvivesUnreadableDates) {
  const SharedBackEnd backEnd;
  std::string longText;
  for (int line = 0; line < 60; ++line) longText += "안녕하세요\n";
  backEnd.Set("notice", {{"English", "Hello"}, {"Korean", longText}});
  PlayerOptions options = backEnd.Options({"--language", "Korean"});
  // Neither value is a date. The first start shows nothing, as with no date at all, and the next
  // one shows the notice.
  options.prefs = {{"lastNoticeCheckDate", "yesterday"}, {"doNotShowDate", "99/99"}};
  Player player = PlayerInMain({}, options);
  EXPECT_FALSE(player.Sees("NoticePopup"));

  player.QuitAndStartAgain();
  EXPECT_EQ(player.Text(Message), longText);
  EXPECT_GT(player.WaitFor("messageView").scroll->maxOffset, 0);
  EXPECT_NEAR(player.Look()[Message].rect.Center().x, player.Look()["card"].rect.Center().x, 1);
  Dismiss(player, "NoticePopup");
}

TEST(Notice, KeepsItsDatesReadableWhenTheDevicesLanguageChanges) {
  const SharedBackEnd backEnd;
  backEnd.Set("notice", {{"English", "Hello"}});
  // As an earlier copy of the game wrote it on a Korean device.
  PlayerOptions options = backEnd.Options({"--language", "German", "--now", "2026-03-05T09:00:00"});
  options.prefs = {{"lastNoticeCheckDate", "1999. 9. 9. 오전 12:00:00"}};
  Player player = PlayerInMain({}, options);
  // The popup on the first start proves that the Korean date was understood; an unreadable one
  // would have kept it away.
  EXPECT_EQ(player.Text(Message), "Hello");
  player.Tap("closeButton");
  // The stored form does not follow the German setting. The seconds are left open, since the clock
  // runs on.
  EXPECT_THAT(player.Prefs()["lastNoticeCheckDate"].get<std::string>(),
              testing::StartsWith("03/05/2026 09:00:"));

  // Half an hour after the stored check, so the popup stays away only if the date is read
  // correctly in Korean as well.
  player.QuitAndStartAgain({"--language", "Korean", "--now", "2026-03-05T09:30:00"});
  WaitForMain(player);
  EXPECT_FALSE(player.Sees("NoticePopup"));
  EXPECT_EQ(NoticeAt(player, "2026-03-05T10:01:00"), "Hello");
}

TEST(Notice, AFailedDownloadIsToldOnlyOnRequestAndLeavesTheBackKeyWorking) {
  const SharedBackEnd backEnd;
  // An object stands where a text belongs, so the download fails even with the network on.
  backEnd.Set("notice", {{"English", {{"nested", "text"}}}});
  PlayerOptions options = backEnd.Options();
  // A readable old date makes the first start look for the notice, so that the missing card below
  // is due to the failure.
  options.prefs["lastNoticeCheckDate"] = "2020-01-01";
  Player player = PlayerInMain({}, options);
  EXPECT_FALSE(player.Sees("card"));
  for (const std::string network : {"on", "off", "hold"}) {
    player.Do("network " + network);
    TapInSettings(player, "showNoticeButton");
    EXPECT_THAT(DismissAlert(player), HasSubstr("couldn't be loaded")) << network;
    player.PressBack();
    player.WaitUntilGone("SettingsPopup");
  }
  // A failed download must not leave anything stored as the notice.
  EXPECT_FALSE(player.Prefs().contains("notice"));
}

}  // namespace

}  // namespace kestrapine
