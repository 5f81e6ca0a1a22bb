#pragma once
// The shutdown privilege of the own process and the forced power-off.

#include <memory>

namespace tavorin {

/// The own process's token, opened for TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY; closed with the object.
class ShutdownToken {
 public:
  virtual ~ShutdownToken() = default;
  /// Looks up SeShutdownPrivilege and enables it; false when the lookup fails or the
  /// thread's last error after AdjustTokenPrivileges is not 0.
  virtual bool EnableShutdownPrivilege() = 0;
};

class PowerApi {
 public:
  virtual ~PowerApi() = default;
  /// The token of the own process, or null when it cannot be opened.
  virtual std::unique_ptr<ShutdownToken> OpenOwnToken() = 0;
  /// ExitWindowsEx(EWX_POWEROFF | EWX_FORCE, SHTDN_REASON_FLAG_PLANNED); the outcome is not used.
  virtual void PowerOff() = 0;
};

}  // namespace tavorin
