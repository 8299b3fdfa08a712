/*
 * Writes dates and decimals, and reads dates, through ICU in the device's locale or a given one.
 * Formatting and parsing build their patterns from the same skeletons, so what is written can be
 * read back. Values pass through a UTC calendar as plain fields, and a reading counts only if it
 * uses the whole text and names a real date.
 */
#include "engine/core/DeviceFormat.h"

#include <memory>

#include <unicode/dtptngen.h>
#include <unicode/gregocal.h>
#include <unicode/numberformatter.h>
#include <unicode/smpdtfmt.h>

#include "engine/core/Application.h"

namespace kestrapine {

namespace {

// A skeleton names the wanted fields, and ICU picks their order and separators for the locale. The
// "j" in the longer one stands for the locale's own 12-hour or 24-hour clock.
constexpr const char16_t* DateSkeleton = u"yMd";
constexpr const char16_t* DateAndTimeSkeleton = u"yMdjms";

/// With the one calendar that `DateTime` knows, and digits that every font has.
icu::Locale WithGregorianLatinDigits(const std::string& name) {
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale locale(name.c_str());
  locale.setKeywordValue("calendar", "gregorian", status);
  locale.setKeywordValue("numbers", "latn", status);
  return locale;
}

icu::Locale DeviceLocale() {
  return WithGregorianLatinDigits(Application::Settings().deviceLocale);
}

std::string ToUtf8(const icu::UnicodeString& text) {
  std::string bytes;
  return text.toUTF8String(bytes);
}

/// Few fonts have the narrow no-break space.
icu::UnicodeString WithPlainSpaces(icu::UnicodeString text) {
  return text.findAndReplace(u"\u202F", u" ");
}

/// Its zone is UTC, so that fields pass through it unchanged.
icu::GregorianCalendar EmptyCalendar() {
  UErrorCode status = U_ZERO_ERROR;
  icu::GregorianCalendar calendar(*icu::TimeZone::getGMT(), status);
  calendar.clear();
  // A strict calendar reports an error for 30 February when its fields are read; a lenient one
  // would roll it over into March.
  calendar.setLenient(false);
  return calendar;
}

icu::SimpleDateFormat DateFormatFor(const char16_t* skeleton, const icu::Locale& locale) {
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<icu::DateTimePatternGenerator> patterns(
      icu::DateTimePatternGenerator::createInstance(locale, status));
  const icu::UnicodeString pattern =
      patterns ? patterns->getBestPattern(skeleton, status) : u"y-MM-dd HH:mm:ss";
  return icu::SimpleDateFormat(WithPlainSpaces(pattern), locale, status);
}

std::string FormatDate(DateTime value, const char16_t* skeleton) {
  const auto [year, month, day, hour, minute, second] = value.Split();
  icu::GregorianCalendar calendar = EmptyCalendar();
  // ICU counts months from 0, so March goes in as 2; `ParseWhole` adds the 1 back.
  calendar.set(year, month - 1, day, hour, minute, second);
  icu::UnicodeString text;
  icu::FieldPosition unused;
  return ToUtf8(DateFormatFor(skeleton, DeviceLocale()).format(calendar, text, unused));
}

std::optional<DateTime> ParseWhole(std::string_view bytes, const char16_t* skeleton,
                                   const icu::Locale& locale) {
  const icu::UnicodeString text = icu::UnicodeString::fromUTF8(bytes);
  icu::GregorianCalendar calendar = EmptyCalendar();
  icu::ParsePosition position;
  DateFormatFor(skeleton, locale).parse(text, calendar, position);
  // The parser may stop early, so text left over after a date is refused here. Empty text needs
  // its own check, because its length equals the position of a parse that failed at the start.
  if (text.isEmpty() || position.getIndex() != text.length()) return std::nullopt;

  UErrorCode status = U_ZERO_ERROR;
  const auto get = [&](UCalendarDateFields field) { return calendar.get(field, status); };
  const DateTime::Fields fields{get(UCAL_YEAR),        get(UCAL_MONTH) + 1, get(UCAL_DATE),
                                get(UCAL_HOUR_OF_DAY), get(UCAL_MINUTE),    get(UCAL_SECOND)};
  // The first `get` makes the calendar check and compute its fields, so an impossible date shows
  // up in `status` only now.
  return U_SUCCESS(status) ? DateTime::From(fields) : std::nullopt;
}

}  // namespace

std::string DeviceFormat::DateAndTime(DateTime value) {
  return FormatDate(value, DateAndTimeSkeleton);
}

std::string DeviceFormat::Date(DateTime value) {
  return FormatDate(value, DateSkeleton);
}

std::optional<DateTime> DeviceFormat::ParseDate(std::string_view text) {
  // A date that starts with its year means the same everywhere; one with slashes follows the device.
  const std::optional<DateTime> invariant = DateTime::Parse(text);
  // "03/04/2024" reads as 4 March by the invariant form but as 3 April on a device that puts the
  // day first, so the device's patterns get their turn before it.
  if (invariant && text.find('/') == text.npos) return invariant;
  for (const char16_t* skeleton : {DateAndTimeSkeleton, DateSkeleton}) {
    if (const std::optional<DateTime> value = ParseWhole(text, skeleton, DeviceLocale())) return value;
  }
  // Reached when the device's patterns fail: "03/14/2024" has no month 14 on a device that puts
  // the day first, so it becomes 14 March.
  return invariant;
}

// The invariant forms are not tried here, so text that fits neither of the locale's patterns gives
// nothing.
std::optional<DateTime> DeviceFormat::ParseDateAsIn(std::string_view text, const std::string& locale) {
  const icu::Locale other = WithGregorianLatinDigits(locale);
  for (const char16_t* skeleton : {DateAndTimeSkeleton, DateSkeleton}) {
    if (const std::optional<DateTime> value = ParseWhole(text, skeleton, other)) return value;
  }
  return std::nullopt;
}

std::string DeviceFormat::Decimal(double value, int maxDecimals) {
  UErrorCode status = U_ZERO_ERROR;
  // Trailing zeros are dropped: with two decimals, 2.0 gives "2" and 0.125 rounds up to 0.13. The
  // sign setting keeps a minus off zero, so -0.001 gives "0". The decimal mark is the locale's.
  return ToUtf8(icu::number::NumberFormatter::withLocale(DeviceLocale())
                    .precision(icu::number::Precision::maxFraction(maxDecimals))
                    .roundingMode(UNUM_ROUND_HALFUP)
                    .grouping(UNUM_GROUPING_OFF)
                    .sign(UNUM_SIGN_NEGATIVE)
                    .formatDouble(value, status)
                    .toString(status));
}

}  // namespace kestrapine
