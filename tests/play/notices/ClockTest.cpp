/*
 * Tests what the game does as time passes, by starting it at a chosen `--now` and letting the
 * game's own clock run on. Reminders are read from the driver, and hints from the save, which is
 * written on pausing. Pausing and resuming are therefore part of what is tested as well as the
 * means to look.
 */
#include <set>

#include <gmock/gmock.h>

#include "tests/play/steps/SettingsSteps.h"

namespace kestrapine {
namespace {

constexpr int Hour = 3600;

Player PlayerAt(const std::string& time, const Standing& standing = {}) {
  // The time is for the first start only, so that a later start can bring its own `--now`.
  return PlayerInMain(standing, {.firstArguments = {"--now", time}});
}

Json Reminders(Player& player) {
  return player.Do("reminders").at("scheduled");
}

/// Pausing writes the save.
int HintsOnPausing(Player& player) {
  player.Do("pause");
  const int hints = player.Save()["hints"];
  player.Do("resume");
  return hints;
}

const Standing OutOfHints{.save = {{"hints", 0}, {"lastAttendDate", "2026-03-14T00:00:00"}}};

TEST(Reminders, ArePlannedOnPausingShownWhenDueAndCancelledOnReturn) {
  Player player = PlayerAt("2026-03-14T13:00:00");
  player.Do("pause");
  const Json planned = Reminders(player);
  // At 13:00 the reminder of 12:30 has passed, which leaves one for that day and two for each of
  // the 13 days up to the 27th: 1 + 26.
  ASSERT_EQ(planned.size(), 27);
  EXPECT_EQ(planned.front()["due"], "03/14/2026 19:30:00");
  EXPECT_EQ(planned[1]["due"], "03/15/2026 12:30:00");
  EXPECT_EQ(planned.back()["due"], "03/27/2026 19:30:00");
  std::set<std::string> texts;
  for (const Json& reminder : planned) texts.insert(reminder["text"]);
  EXPECT_EQ(texts.size(), 3);

  // Six hours lead to 19:00, before the first reminder is due, and one more to 20:00, after it.
  player.Wait(6 * Hour);
  EXPECT_EQ(player.Do("device")["notifications"].size(), 0);
  player.Wait(Hour);
  EXPECT_EQ(player.Do("device")["notifications"],
            Json::array({"Kestrapine\n" + planned[0]["text"].get<std::string>()}));

  player.Do("resume");
  EXPECT_EQ(Reminders(player).size(), 0);
  player.Do("pause");
  EXPECT_EQ(Reminders(player).size(), 26);
}

TEST(Reminders, StayOffOnceSwitchedOff) {
  Player player = PlayerInMain();
  TapInSettings(player, "useNotificationToggle");
  player.Do("pause");
  EXPECT_EQ(Reminders(player).size(), 0);
  // A kill gives the game no chance to store the setting on its way out.
  player.KillAndStartAgain();
  WaitForMain(player);
  player.Do("pause");
  EXPECT_EQ(Reminders(player).size(), 0);
}

TEST(NetworkTime, ANewDayRefillsTheHintAndTheSameDayDoesNot) {
  Player player = PlayerAt("2026-03-14T23:00:00", OutOfHints);
  EXPECT_EQ(HintsOnPausing(player), 0);
  // Only 70 minutes later, but on another date, which is what counts.
  player.QuitAndStartAgain({"--now", "2026-03-15T00:10:00"});
  WaitForMain(player);
  EXPECT_EQ(HintsOnPausing(player), 1);
}

TEST(NetworkTime, OfflineTheHintWaitsForTheNextResume) {
  Player player = PlayerAt("2026-03-14T23:00:00", OutOfHints);
  player.QuitAndStartAgain({"--now", "2026-03-15T09:00:00"});
  player.Do("network off");
  WaitForMain(player);
  // Errors logged while offline would otherwise fail the test when the player goes.
  player.TakeErrors();
  player.Do("network on");
  player.Wait(5);
  // Having the network back is not enough. The resume inside this call sets off the refill, which
  // the next call finds.
  EXPECT_EQ(HintsOnPausing(player), 0);
  player.Step(5);
  EXPECT_EQ(HintsOnPausing(player), 1);
}

}  // namespace

}  // namespace kestrapine
