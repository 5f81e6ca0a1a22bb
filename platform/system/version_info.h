#pragma once
// The version resource of a program file: the file version of its fixed part.

#include <cstdint>
#include <optional>
#include <string>

namespace tavorin {

/// dwFileVersionMS and dwFileVersionLS of a VS_FIXEDFILEINFO: two 16-bit parts in each.
struct FixedFileVersion {
  uint32_t ms = 0;
  uint32_t ls = 0;
  friend bool operator==(const FixedFileVersion&, const FixedFileVersion&) = default;
};

class VersionInfoApi {
 public:
  virtual ~VersionInfoApi() = default;
  /// The fixed part's file version of the file at `path` (GetFileVersionInfoSizeA,
  /// GetFileVersionInfoA, VerQueryValueA on the root block); nothing when the file has no
  /// version information, it cannot be read, or its fixed part is missing or short.
  virtual std::optional<FixedFileVersion> FileVersion(const std::string& path) = 0;
};

}  // namespace tavorin
