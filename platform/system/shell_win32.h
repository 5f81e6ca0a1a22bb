#pragma once
// The shell of the running system.

#include "platform/system/shell.h"

namespace tavorin {

class Win32Shell : public ShellApi {
 public:
  void Open(const std::string& file) override;
};

}  // namespace tavorin
