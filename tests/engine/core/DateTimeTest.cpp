/*
 * Checks that dates survive the trip through text, both in the fixed formats of DateTime and in
 * the form that a device's locale gives them. A test sets the wall clock, the TZ variable or the
 * device locale first, and then compares what is written, parsed or computed from it. These
 * settings belong to the whole process, so a call sees the ones made last.
 */
#include <ctime>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/DateTime.h"
#include "engine/core/DeviceFormat.h"
#include "engine/core/Time.h"

namespace kestrapine {

namespace {

using namespace std::chrono_literals;

TEST(DateTime, ReadsOnlyDatesThatExist) {
  for (const char* text : {"01/01/0001 00:00:00", "02/29/2024 23:59:59", "12/31/9999 09:05:07"}) {
    EXPECT_EQ(DateTime::Parse(text).value().ToInvariantText(), text);
  }
  EXPECT_EQ(DateTime::Parse("01/01/0001"), DateTime());
  EXPECT_EQ(DateTime::Parse("2024-03-14T09:26"), DateTime::Parse("03/14/2024 09:26:00"));
  // Near misses: 2023 has no 29 February, months end at 12, there is no year 0, hours end at 23,
  // and neither half a time nor trailing text is accepted.
  for (const char* text :
       {"", "02/29/2023", "13/01/2024", "01/01/0000", "2024-03-14 24:00", "2024-03-14 9", "2024-03-14x"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

TEST(DateTime, LocalTimeFollowsTheZoneAndItsSummerTime) {
  // In this notation -1 means one hour ahead of UTC, and summer time adds another from the last
  // Sunday of March to the last one of October. The C library rereads TZ in tzset.
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  tzset();
  // 23:00 UTC on 1 July is 01:00 on 2 July in summer time, so a mix-up of the two clocks shows in
  // the date as well.
  Time::FixWallClock(std::chrono::sys_days(2024y / 7 / 1) + 23h + 250ms);
  EXPECT_EQ(DateTime::UtcNow().ToIsoDate(), "2024-07-01");
  EXPECT_EQ(DateTime::Now().ToInvariantText(), "07/02/2024 01:00:00");
  // The difference still holds the 250 ms that the text above leaves out.
  EXPECT_EQ(DateTime::Now() - DateTime::Now().Date(), 1h + 250ms);
  EXPECT_EQ(DateTime::Now().LocalMoment(), Time::WallClock());
}

TEST(DeviceFormat, EveryDeviceReadsItsOwnDatesBack) {
  const DateTime evening = *DateTime::Parse("2024-03-04 21:05:07");
  for (const char* locale :
       {"en_US", "en_GB", "de_DE", "ko_KR", "ja_JP", "zh_TW", "vi_VN", "ru_RU", "th_TH", "ar_EG", "C"}) {
    Application::Configure({.deviceLocale = locale});
    EXPECT_EQ(DeviceFormat::ParseDate(DeviceFormat::DateAndTime(evening)), evening) << locale;
    EXPECT_EQ(DeviceFormat::ParseDate(DeviceFormat::Date(evening)), evening.Date()) << locale;
    // The locale-free form is read under each of these locales too.
    EXPECT_EQ(DeviceFormat::ParseDate("2024-03-04 21:05:07"), evening) << locale;
    EXPECT_FALSE(DeviceFormat::ParseDate("soon")) << locale;
  }
}

TEST(DeviceFormat, ReadsWhatADeviceOfAnotherLocaleWrote) {
  const DateTime evening = *DateTime::Parse("2024-03-04 21:05:07");
  Application::Configure({.deviceLocale = "ko_KR"});
  const std::string korean = DeviceFormat::DateAndTime(evening);
  Application::Configure({.deviceLocale = "de_DE"});
  EXPECT_FALSE(DeviceFormat::ParseDate(korean));
  EXPECT_EQ(DeviceFormat::ParseDateAsIn(korean, "ko_KR"), evening);
  // 오전 marks the morning, so 12:00:00 with it is midnight and equals the bare date.
  EXPECT_EQ(DeviceFormat::ParseDateAsIn("1999. 9. 9. 오전 12:00:00", "ko_KR"), DateTime::Parse("1999-09-09"));
  EXPECT_FALSE(DeviceFormat::ParseDateAsIn(korean, "en_US"));
}

TEST(DeviceFormat, FollowsTheDevice) {
  const DateTime evening = *DateTime::Parse("2024-03-04 21:05:07");
  EXPECT_EQ(DeviceFormat::DateAndTime(evening), "3/4/2024, 9:05:07 PM");
  Application::Configure({.deviceLocale = "de_DE"});
  EXPECT_EQ(DeviceFormat::Date(evening), "4.3.2024");
}

}  // namespace

}  // namespace kestrapine
