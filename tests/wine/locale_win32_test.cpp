/*
 * Checks Win32UserLocale's date-time format: the exact US text under the English US locale, and
 * otherwise at least the year and the minute. It also checks that a time at midnight formats as
 * the date alone, with no space.
 */
#include "platform/system/locale_win32.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/system/date_time_text.h"

namespace tavorin {
namespace {

TEST(Win32UserLocaleTest, GivesAPlausibleDateTimeText) {
  Win32UserLocale locale;
  const LocalTime time{2026, 12, 14, 1, 21, 5, 7, 0};
  const std::string text = FormatDateTime(time, locale.Format());
  if (GetUserDefaultLCID() == MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), SORT_DEFAULT)) {
    EXPECT_EQ(text, "12/14/2026 9:05:07 PM");
  } else {
    EXPECT_NE(text.find("2026"), std::string::npos) << text;
    EXPECT_NE(text.find("05"), std::string::npos) << text;
  }
  EXPECT_EQ(FormatDateTime(LocalTime{2026, 12, 14, 1, 0, 0, 0, 0}, locale.Format()).find(' '), std::string::npos)
      << "the date alone at midnight";
}

}  // namespace
}  // namespace tavorin
