#include "platform/system/account_api_win32.h"

#include <windows.h>
#include <lm.h>

namespace tavorin {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows wide characters are UTF-16 units");
static_assert(kUnitsPerWeek == UNITS_PER_WEEK);

uint32_t Win32AccountApi::SetLogonHours(const std::u16string& account, const LogonHours& hours) {
  LogonHours bitmap = hours;  // the record wants a writable pointer
  USER_INFO_1020 record{UNITS_PER_WEEK, bitmap.data()};
  return NetUserSetInfo(nullptr, reinterpret_cast<LPCWSTR>(account.c_str()), 1020,
                        reinterpret_cast<LPBYTE>(&record), nullptr);
}

}  // namespace tavorin
