/*
 * Reads GetLocalTime and copies the SYSTEMTIME fields into LocalTime in declaration order.
 */
#include "platform/system/clock_win32.h"

#include <windows.h>

namespace tavorin {

LocalTime Win32Clock::Now() {
  SYSTEMTIME st;
  GetLocalTime(&st);
  return LocalTime{st.wYear, st.wMonth, st.wDay, st.wDayOfWeek, st.wHour, st.wMinute, st.wSecond, st.wMilliseconds};
}

}  // namespace tavorin
