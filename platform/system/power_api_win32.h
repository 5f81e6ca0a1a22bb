#pragma once
#include "platform/system/power_api.h"

namespace tavorin {

/// The own process's token and ExitWindowsEx of the running system.
class Win32PowerApi : public PowerApi {
 public:
  std::unique_ptr<ShutdownToken> OpenOwnToken() override;
  void PowerOff() override;
};

}  // namespace tavorin
