#pragma once
#include "platform/system/process_api.h"

namespace tavorin {

/// EnumProcesses and the process, module and token functions of the running system.
class Win32ProcessApi : public ProcessApi {
 public:
  bool EnumProcesses(size_t capacity, std::vector<uint32_t>& ids) override;
  ProcessOwner QueryOwner(uint32_t process_id) override;
};

}  // namespace tavorin
