/*
 * Renders a local time from a locale's pictures. FormatShortDate walks the short-date pattern,
 * expands each run of d, M or y through DateField, copies quoted literals and maps '/' to the date
 * separator. FormatLongTime builds hour, minute and second under 12- or 24-hour rules.
 * FormatDateTime joins the two and drops the time at midnight.
 */
#include "platform/system/date_time_text.h"

#include <cstddef>
#include <cstdio>

namespace tavorin {
namespace {

std::string Number(int value, int min_digits) {
  char digits[16];
  // %0*d pads with zeros to min_digits. For example, (7, 2) gives "07" and (2024, 1) gives "2024".
  std::snprintf(digits, sizeof digits, "%0*d", min_digits, value);
  return digits;
}

// One run of a picture letter, e.g. "MMM": `count` repeats of `letter`.
std::string DateField(char letter, size_t count, const LocalTime& time, const LocaleFormat& locale) {
  switch (letter) {
    case 'd':
      if (count == 1) return Number(time.day, 1);
      if (count == 2) return Number(time.day, 2);
      // day_of_week % 7 keeps the index within the seven names.
      if (count == 3) return locale.short_day_names[time.day_of_week % 7];
      return locale.long_day_names[time.day_of_week % 7];
    case 'M':
      if (count == 1) return Number(time.month, 1);
      if (count == 2) return Number(time.month, 2);
      // (month + 11) % 12 maps month 1 to index 0 and month 12 to index 11.
      if (count == 3) return locale.short_month_names[(time.month + 11) % 12];
      return locale.long_month_names[(time.month + 11) % 12];
    default:  // 'y'
      // For 2005, "y" gives "5" and "yy" gives "05"; three or more y give "2005".
      if (count == 1) return Number(time.year % 100, 1);
      if (count == 2) return Number(time.year % 100, 2);
      return Number(time.year, 1);
  }
}

std::string FormatShortDate(const LocalTime& time, const LocaleFormat& locale) {
  const std::string& pattern = locale.short_date;
  std::string text;
  size_t i = 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    if (c == 'd' || c == 'M' || c == 'y') {
      size_t end = i;
      while (end < pattern.size() && pattern[end] == c) ++end;
      text += DateField(c, end - i, time, locale);
      i = end;
    } else if (c == '\'' && i + 1 < pattern.size() && pattern[i + 1] == '\'') {
      text += '\'';  // '' outside a literal is one quote
      i += 2;
    } else if (c == '\'') {
      // A quoted literal, in which '' is one quote.
      ++i;
      while (i < pattern.size()) {
        if (pattern[i] == '\'') {
          if (i + 1 < pattern.size() && pattern[i + 1] == '\'') {
            text += '\'';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        text += pattern[i++];
      }
    } else {
      // For example, "dd/MM/yyyy" with separator "." and 5 March 2024 gives "05.03.2024".
      text += c == '/' ? locale.date_separator : c;
      ++i;
    }
  }
  return text;
}

std::string FormatLongTime(const LocalTime& time, const LocaleFormat& locale) {
  int hour = time.hour;
  if (locale.twelve_hour) {
    // In 12-hour form, hour 0 shows as 12 and hour 13 as 1.
    hour %= 12;
    if (hour == 0) hour = 12;
  }
  std::string text = Number(hour, locale.hour_leading_zero ? 2 : 1);
  text += locale.time_separator;
  text += Number(time.minute, 2);
  text += locale.time_separator;
  text += Number(time.second, 2);
  if (!locale.twelve_hour) return text;
  // The designator is chosen from the 24-hour value, so 12:30 is pm.
  const std::string& designator = time.hour < 12 ? locale.am : locale.pm;
  return locale.designator_first ? designator + " " + text : text + " " + designator;
}

}  // namespace

std::string FormatDateTime(const LocalTime& time, const LocaleFormat& locale) {
  std::string text = FormatShortDate(time, locale);
  if (time.hour != 0 || time.minute != 0 || time.second != 0) text += " " + FormatLongTime(time, locale);
  return text;
}

}  // namespace tavorin
