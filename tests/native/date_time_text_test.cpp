/*
 * Checks FormatDateTime against a table of locales and times, each row reported by its label on
 * failure. The helpers build LocaleFormat values: one with the AM/PM designator before the time,
 * one that swaps in a date pattern and separator with English month and day names, and At, which
 * fills a LocalTime. The rows pin the rules the formatter keeps. The time is dropped only when
 * hour, minute and second are all zero, whatever the milliseconds. The 12-hour clock shows hour 0
 * as 12 AM and hour 12 as 12 PM. In patterns, '/' prints the locale's date separator, and quoted
 * text is copied as it stands.
 */
#include "platform/system/date_time_text.h"

#include <gtest/gtest.h>

#include "tests/support/fake_locale.h"

namespace tavorin {
namespace {

using test::EnglishUs;
using test::GermanGermany;

// ko-KR as the system gives it in code page 949: the designator before the time.
LocaleFormat KoreanLike() {
  LocaleFormat f;
  f.short_date = "yyyy-MM-dd";
  f.date_separator = '-';
  // With this flag set, the designator goes between the date and the time and the hour loses its
  // zero, as the two "designator first" rows expect.
  f.designator_first = true;
  f.am = "\xbf\xc0\xc0\xfc";  // "오전"
  f.pm = "\xbf\xc0\xc8\xc4";  // "오후"
  return f;
}

// Takes the locale by value, so the caller's copy is untouched. The name lists are filled so that
// the name tokens in the pattern have something to print.
LocaleFormat WithDate(LocaleFormat f, const std::string& pattern, char separator) {
  f.short_date = pattern;
  f.date_separator = separator;
  f.short_month_names = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  f.long_month_names = {"January", "February", "March",     "April",   "May",      "June",
                        "July",    "August",   "September", "October", "November", "December"};
  f.short_day_names = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  f.long_day_names = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  return f;
}

LocalTime At(int year, int month, int day, int hour, int minute, int second, int millisecond = 0) {
  // The fourth field is always 1. With the Sunday-first name lists, index 1 is "Mon"/"Monday",
  // which is what the name rows expect.
  return LocalTime{year, month, day, 1, hour, minute, second, millisecond};
}

TEST(DateTimeText, FollowsTheLocale) {
  // Built once and reused by the time-separator row: a German base with '.' between the time's
  // parts and no zero before a one-digit hour.
  const LocaleFormat finnish_like = [] {
    LocaleFormat f = GermanGermany();
    f.short_date = "d.M.yyyy";
    f.time_separator = '.';
    f.hour_leading_zero = false;
    return f;
  }();
  struct Row {
    const char* what;
    LocaleFormat locale;
    LocalTime time;
    std::string text;
  };
  // Midnight is recognised from the whole time, not the hour alone. For example, 0:00:00 with 999
  // ms prints the date only, while 0:00:01 and 0:01:00 print the time. The hour 21 with
  // hour_leading_zero becomes "09 PM". In "d/M/yy" with '.', each '/' becomes '.', giving
  // "5.3.26". A single y prints the year within its century, so 2009 gives "9". In
  // "yyyy'/y'MM'd''s'dd''", the quoted "/y" stays literal, "d''s" yields "d's" because a doubled
  // quote prints one quote, and the final '' prints a lone quote.
  const Row rows[] = {
      {"en-US morning", EnglishUs(), At(2026, 12, 14, 9, 5, 7), "12/14/2026 9:05:07 AM"},
      {"en-US noon hour is 12 PM", EnglishUs(), At(2026, 12, 14, 12, 30, 0), "12/14/2026 12:30:00 PM"},
      {"en-US midnight hour is 12 AM", EnglishUs(), At(2026, 3, 5, 0, 15, 9), "3/5/2026 12:15:09 AM"},
      {"en-US evening", EnglishUs(), At(2026, 12, 14, 23, 59, 59), "12/14/2026 11:59:59 PM"},
      {"en-US one second after midnight", EnglishUs(), At(2026, 12, 14, 0, 0, 1), "12/14/2026 12:00:01 AM"},
      {"en-US midnight: date alone, ms ignored", EnglishUs(), At(2026, 12, 14, 0, 0, 0, 999), "12/14/2026"},
      {"de-DE", GermanGermany(), At(2026, 3, 5, 9, 5, 7), "05.03.2026 09:05:07"},
      {"de-DE evening", GermanGermany(), At(2026, 12, 14, 23, 4, 5), "14.12.2026 23:04:05"},
      {"de-DE midnight", GermanGermany(), At(2026, 12, 14, 0, 0, 0, 1), "14.12.2026"},
      {"de-DE just after midnight", GermanGermany(), At(2026, 12, 14, 0, 1, 0), "14.12.2026 00:01:00"},
      {"designator first, AM", KoreanLike(), At(2026, 12, 14, 9, 5, 7), "2026-12-14 \xbf\xc0\xc0\xfc 9:05:07"},
      {"designator first, PM", KoreanLike(), At(2026, 12, 14, 13, 5, 7), "2026-12-14 \xbf\xc0\xc8\xc4 1:05:07"},
      {"designator first, midnight", KoreanLike(), At(2026, 12, 14, 0, 0, 0), "2026-12-14"},
      {"12-hour with leading zero",
       [] {
         LocaleFormat f = EnglishUs();
         f.hour_leading_zero = true;
         return f;
       }(),
       At(2026, 12, 14, 21, 5, 7), "12/14/2026 09:05:07 PM"},
      {"time separator and hour without zero", finnish_like, At(2026, 3, 5, 9, 5, 7), "5.3.2026 9.05.07"},
      {"'/' is the date separator", WithDate(GermanGermany(), "d/M/yy", '.'), At(2026, 3, 5, 0, 0, 0), "5.3.26"},
      {"y is the year in the century", WithDate(GermanGermany(), "M/d/y", '/'), At(2009, 3, 5, 0, 0, 0), "3/5/9"},
      {"names of month and day", WithDate(GermanGermany(), "ddd dd-MMM-yyyy", '/'), At(2026, 12, 14, 0, 0, 0),
       "Mon 14-Dec-2026"},
      {"long names", WithDate(GermanGermany(), "dddd, MMMM d", '/'), At(2026, 12, 14, 0, 0, 0),
       "Monday, December 14"},
      {"quoted literals", WithDate(GermanGermany(), "yyyy'/y'MM'd''s'dd''", '-'), At(2026, 3, 5, 0, 0, 0),
       "2026/y03d's05'"},
  };
  for (const Row& row : rows) EXPECT_EQ(FormatDateTime(row.time, row.locale), row.text) << row.what;
}

}  // namespace
}  // namespace tavorin
