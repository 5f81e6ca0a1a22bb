#pragma once
// The registry object on the real HKEY_LOCAL_MACHINE. Every key is opened in the 32-bit
// view, so that the 64-bit and the 32-bit builds address the one view in which the 32-bit
// programs keep the store.

#include <memory>

#include "platform/system/registry.h"

namespace tavorin {

/// Makes registry objects rooted at HKEY_LOCAL_MACHINE's 32-bit view.
class Win32Registry : public RegistryFactory {
 public:
  std::unique_ptr<Registry> Open(uint32_t access) override;
};

}  // namespace tavorin
