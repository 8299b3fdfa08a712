/*
 * Reads back the journal file that the analytics services write to and compares whole events as
 * text. Sent picks out one service's events in the order they were written, so a test sees both
 * what was sent and what was held back.
 */
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "game/data/RewardBoxData.h"
#include "game/services/AnalyticsManager.h"
#include "platform/analytics/DeviceToken.h"
#include "platform/analytics/SocialLog.h"
#include "tests/game/SmallGame.h"

namespace kestrapine {

namespace {

using platform::EventJournal;
using testing::ElementsAre;
using Analytics = SmallGame;

/// Each event of a service as its name and parameters.
std::vector<std::string> Sent(const std::string& service) {
  std::vector<std::string> events;
  std::ifstream journal(EventJournal::Path());
  for (std::string line; std::getline(journal, line);) {
    // The ordered variant keeps the parameters as written, so the dumped text can be compared
    // literally.
    const auto event = nlohmann::ordered_json::parse(line);
    if (event.at("service") == service)
      events.push_back(event.at("event").get<std::string>() + event.at("parameters").dump());
  }
  return events;
}

TEST_F(Analytics, EachFormTypesItsParametersItsOwnWay) {
  // Logged before Initialize, this event appears in no service's list.
  AnalyticsManager::LogEvent("too_early");
  AnalyticsManager::Instance()->Initialize();
  // The social log has not started yet, so only analytics receives this one.
  AnalyticsManager::LogEvent("one", "n", 1);
  platform::SocialLog::Initialize({});
  RunFrames();
  AnalyticsManager::LogEvent("list", {{"int", 1}, {"long", std::int64_t{2}}, {"real", 0.5}});
  // The repeated "a" keeps its first position but takes the last value, 3. For analytics this form
  // turns each value into text, whereas the list form above does so only for the int.
  AnalyticsManager::LogEventCustom("custom", {{"a", 1}, {"b", "x"}, {"a", 3}});
  EXPECT_THAT(Sent("analytics"), ElementsAre(R"(one{"n":1})", R"(list{"int":"1","long":2,"real":0.5})",
                                             R"(custom{"a":"3","b":"x"})"));
  EXPECT_THAT(Sent("social"),
              ElementsAre(R"(list{"int":1,"long":2,"real":0.5})", R"(custom{"a":3,"b":"x"})"));
  EXPECT_THAT(Sent("attribution"), ElementsAre(R"(start{"appId":"test.kestrapine"})"));
}

TEST_F(Analytics, ARewardSendsOneEventForEachAmount) {
  AnalyticsManager::Instance()->Initialize();
  // An empty reward has no amount to report and sends nothing.
  AnalyticsManager::LogReward({});
  AnalyticsManager::LogReward({.gem = 50});
  EXPECT_THAT(
      Sent("analytics"),
      ElementsAre(R"(earn_virtual_currency{"item_name":"","virtual_currency_name":"gem","value":"50"})"));
}

TEST_F(Analytics, ADebugBuildOnlyLogs) {
  Configure([](ApplicationSettings& settings) { settings.isDebug = true; });
  platform::SocialLog::Initialize({});
  RunFrames();
  AnalyticsManager::Instance()->Initialize();
  AnalyticsManager::LogEvent("first_open");
  EXPECT_EQ(Log::CountRecent("LogEvent: first_open"), 1);
  EXPECT_TRUE(Sent("analytics").empty() && Sent("social").empty());
}

TEST_F(Analytics, TheJournalStaysSmallAndKeepsTheNewestWholeLines) {
  std::string awkward(10'000, 'x');
  // A raw line break would split the record in two and a lone 0xFF is not valid UTF-8. Sent parses
  // each line, so either one written unescaped would make it throw.
  awkward += "\n\xFF";
  for (int i = 0; i < 100; ++i) {
    EventJournal::Append("analytics", std::to_string(i), {{"text", awkward}});
    // Checked after each append, since about a megabyte goes in altogether and the limit must hold
    // at every moment, not just at the end.
    ASSERT_LE(std::filesystem::file_size(EventJournal::Path()), EventJournal::MaxBytes);
  }
  EXPECT_GT(Sent("analytics").size(), 10);
  EXPECT_THAT(Sent("analytics").back(), testing::StartsWith("99{"));
}

TEST_F(Analytics, AnInstallationKeepsItsToken) {
  std::vector<std::string> tokens;
  for (int i = 0; i < 2; ++i)
    platform::DeviceToken::Request().Then(
        &owner, [&](const Result<std::string>& token) { tokens.push_back(*token); });
  RunFrames();
  // Two requests give the same token of 32 characters.
  EXPECT_THAT(tokens, ElementsAre(testing::SizeIs(32), tokens.at(0)));
}

}  // namespace

}  // namespace kestrapine
