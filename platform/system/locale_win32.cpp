/*
 * Fills one LocaleFormat from the user's default locale, keeping the struct's default or a fixed
 * fallback wherever the system gives no text.
 */
#include "platform/system/locale_win32.h"

#include <windows.h>

namespace tavorin {
namespace {

// The locale's text, or `fallback` when the system has none.
std::string Info(LCTYPE type, const std::string& fallback) {
  char buffer[256];
  const int length = GetLocaleInfoA(LOCALE_USER_DEFAULT, type, buffer, sizeof buffer);
  // The returned length counts the terminating NUL and is 0 on failure: "M/d/yyyy" returns 9 and
  // yields 8 characters, while 0 or 1 falls back.
  return length > 1 ? std::string(buffer, length - 1) : fallback;
}

char FirstChar(LCTYPE type, char fallback) {
  const std::string text = Info(type, std::string(1, fallback));
  // Never empty here, since an empty system text becomes the one-character fallback.
  return text[0];
}

}  // namespace

Win32UserLocale::Win32UserLocale() {
  LocaleFormat& f = format_;
  f.short_date = Info(LOCALE_SSHORTDATE, f.short_date);
  f.date_separator = FirstChar(LOCALE_SDATE, f.date_separator);
  f.time_separator = FirstChar(LOCALE_STIME, f.time_separator);
  f.hour_leading_zero = Info(LOCALE_ITLZERO, "0") == "1";
  f.twelve_hour = Info(LOCALE_ITIME, "0") == "0";
  f.designator_first = Info(LOCALE_ITIMEMARKPOSN, "0") == "1";
  f.am = Info(LOCALE_S1159, "");
  f.pm = Info(LOCALE_S2359, "");
  for (int m = 0; m < 12; ++m) {
    f.short_month_names[m] = Info(LOCALE_SABBREVMONTHNAME1 + m, "");
    f.long_month_names[m] = Info(LOCALE_SMONTHNAME1 + m, "");
  }
  // The system counts the day names from Monday (1) to Sunday (7); LocaleFormat from Sunday.
  for (int d = 0; d < 7; ++d) {
    // Monday (d = 0) lands at index 1 and Sunday (d = 6) at index 0.
    f.short_day_names[(d + 1) % 7] = Info(LOCALE_SABBREVDAYNAME1 + d, "");
    f.long_day_names[(d + 1) % 7] = Info(LOCALE_SDAYNAME1 + d, "");
  }
}

}  // namespace tavorin
