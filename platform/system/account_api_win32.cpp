/*
 * Implements the account interface over the NetAPI user functions and GetUserNameA. Names handed
 * to the system are u16strings read in place as wide strings. Wide names it returns are converted
 * to the system code page. System-allocated buffers are held by ScopedNetApiBuffer, and each
 * status is returned unchanged for the caller to judge.
 */
#include "platform/system/account_api_win32.h"

#include <windows.h>
#include <lm.h>

#include <cstring>

#include "platform/system/scoped_handle_win32.h"

namespace tavorin {

// Wide relies on this to read a u16string's units as WCHARs without copying.
static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows wide characters are UTF-16 units");
static_assert(kUnitsPerWeek == UNITS_PER_WEEK);
static_assert(kNerrSuccess == NERR_Success && kErrorMoreData == ERROR_MORE_DATA);
static_assert(kUfNormalAccount == UF_NORMAL_ACCOUNT);

namespace {

constexpr DWORD kUserNameBytes = 256;

LPCWSTR Wide(const std::u16string& text) { return reinterpret_cast<LPCWSTR>(text.c_str()); }

// A name from the system in the system code page, characters it lacks replaced as
// WideCharToMultiByte replaces them; an empty or unconvertible name gives "".
std::string Narrow(LPCWSTR wide) {
  if (wide == nullptr) return {};
  const int length = static_cast<int>(wcslen(wide));
  // With no output buffer, WideCharToMultiByte returns the bytes needed, for example 5 for a
  // five-letter ASCII name. Passing the length rather than -1 keeps the terminator out of the
  // string.
  const int bytes = WideCharToMultiByte(CP_ACP, 0, wide, length, nullptr, 0, nullptr, nullptr);
  if (bytes <= 0) return {};
  std::string narrow(static_cast<size_t>(bytes), '\0');
  // If the second count differs from the first, the result is an empty name rather than a partial
  // one.
  if (WideCharToMultiByte(CP_ACP, 0, wide, length, narrow.data(), bytes, nullptr, nullptr) != bytes) return {};
  return narrow;
}

}  // namespace

uint32_t Win32AccountApi::SetLogonHours(const std::u16string& account, const LogonHours& hours) {
  LogonHours bitmap = hours;  // the record wants a writable pointer
  USER_INFO_1020 record{UNITS_PER_WEEK, bitmap.data()};
  return NetUserSetInfo(nullptr, Wide(account), 1020, reinterpret_cast<LPBYTE>(&record), nullptr);
}

uint32_t Win32AccountApi::EnumUsers(uint32_t& resume_handle, std::vector<UserAccount>& accounts) {
  ScopedNetApiBuffer buffer;
  DWORD read = 0;
  DWORD total = 0;
  // This is a DWORD copy of the caller's handle. It is written back whatever the status, so the
  // next call continues where this one stopped.
  DWORD resume = resume_handle;
  const NET_API_STATUS status = NetUserEnum(nullptr, 1, FILTER_NORMAL_ACCOUNT, buffer.Receive(),
                                            MAX_PREFERRED_LENGTH, &read, &total, &resume);
  resume_handle = resume;
  accounts.clear();
  // ERROR_MORE_DATA still delivers `read` entries of a batch; any other status leaves `accounts`
  // empty.
  if ((status == NERR_Success || status == ERROR_MORE_DATA) && buffer) {
    const auto* entries = reinterpret_cast<const USER_INFO_1*>(buffer.Get());
    for (DWORD i = 0; i < read; ++i) accounts.push_back({Narrow(entries[i].usri1_name), entries[i].usri1_flags});
  }
  return status;
}

uint32_t Win32AccountApi::GetLocalGroups(const std::u16string& account, std::vector<std::string>& groups) {
  ScopedNetApiBuffer buffer;
  DWORD read = 0;
  DWORD total = 0;
  const NET_API_STATUS status = NetUserGetLocalGroups(nullptr, Wide(account), 0, LG_INCLUDE_INDIRECT,
                                                      buffer.Receive(), MAX_PREFERRED_LENGTH, &read, &total);
  groups.clear();
  // Unlike EnumUsers, only full success fills `groups`.
  if (status == NERR_Success && buffer) {
    const auto* entries = reinterpret_cast<const LOCALGROUP_USERS_INFO_0*>(buffer.Get());
    for (DWORD i = 0; i < read; ++i) groups.push_back(Narrow(entries[i].lgrui0_name));
  }
  return status;
}

bool Win32AccountApi::CurrentUserName(std::string& name) {
  char buffer[kUserNameBytes] = {};
  DWORD size = kUserNameBytes;
  if (!GetUserNameA(buffer, &size)) return false;
  // The length comes from strnlen bounded by the buffer, not from the size GetUserNameA writes
  // back.
  name.assign(buffer, strnlen(buffer, kUserNameBytes));
  return true;
}

}  // namespace tavorin
