#pragma once
// The version resource read through the system's version functions.

#include "platform/system/version_info.h"

namespace tavorin {

class Win32VersionInfo : public VersionInfoApi {
 public:
  std::optional<FixedFileVersion> FileVersion(const std::string& path) override;
};

}  // namespace tavorin
