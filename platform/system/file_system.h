#pragma once
// The file operations that the C runtime does not cover portably: file attributes, which the
// editor reads of its background picture and the debug log reads and sets on its file, and the
// log's replacement and shared reading.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/system/stdio_file.h"

namespace tavorin {

inline constexpr uint32_t kFileAttributeHidden = 0x2;
inline constexpr uint32_t kFileAttributeDirectory = 0x10;

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  /// The file's attributes (GetFileAttributesA), or nothing when they cannot be read.
  virtual std::optional<uint32_t> GetAttributes(const std::string& path) = 0;
  /// Sets the attributes (SetFileAttributesA); false when that fails.
  virtual bool SetAttributes(const std::string& path, uint32_t attributes) = 0;
  /// Replaces `target` with `source` in one step, so that no moment leaves `target` missing.
  virtual bool Replace(const std::string& source, const std::string& target) = 0;
  /// Opens the file for binary reading while no one else may write it; throws FileReadError when
  /// that fails (on Windows another program holding the file open for writing is one such case).
  virtual ScopedFile OpenForReadingDenyWriters(const std::string& path) = 0;
};

}  // namespace tavorin
