/*
 * Opens the own process's token and hands its handle to a SystemShutdownToken, which owns it and
 * enables the shutdown privilege; PowerOff asks ExitWindowsEx for a forced power-off, which needs
 * that privilege enabled first.
 */
#include "platform/system/power_api_win32.h"

#include <windows.h>

#include "platform/system/scoped_handle_win32.h"

namespace tavorin {

namespace {

class SystemShutdownToken : public ShutdownToken {
 public:
  explicit SystemShutdownToken(ScopedKernelHandle token) : token_(std::move(token)) {}

  bool EnableShutdownPrivilege() override {
    TOKEN_PRIVILEGES request = {};
    request.PrivilegeCount = 1;
    if (!LookupPrivilegeValueA(nullptr, "SeShutdownPrivilege", &request.Privileges[0].Luid)) {
      return false;
    }
    request.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
    // Cleared first so the check below sees only what AdjustTokenPrivileges itself leaves.
    SetLastError(ERROR_SUCCESS);
    AdjustTokenPrivileges(token_.Get(), FALSE, &request, 0, nullptr, nullptr);
    // The call succeeds with ERROR_NOT_ALL_ASSIGNED when the token lacks the privilege.
    return GetLastError() == ERROR_SUCCESS;
  }

 private:
  ScopedKernelHandle token_;
};

}  // namespace

std::unique_ptr<ShutdownToken> Win32PowerApi::OpenOwnToken() {
  ScopedKernelHandle token;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY,
                        token.Receive())) {
    return nullptr;
  }
  // The token object takes the handle and closes it when it is destroyed.
  return std::make_unique<SystemShutdownToken>(std::move(token));
}

void Win32PowerApi::PowerOff() {
  ExitWindowsEx(EWX_POWEROFF | EWX_FORCE, SHTDN_REASON_FLAG_PLANNED);
}

}  // namespace tavorin
