/*
 * Declares the Win32 version of FileSystem: reading and setting a file's attributes, replacing one
 * file with another, and opening a file for reading while refusing writers.
 */
#pragma once
#include "platform/system/file_system.h"

namespace tavorin {

/// GetFileAttributesA, SetFileAttributesA, MoveFileExA and CreateFileA.
class Win32FileSystem : public FileSystem {
 public:
  std::optional<uint32_t> GetAttributes(const std::string& path) override;
  bool SetAttributes(const std::string& path, uint32_t attributes) override;
  bool Replace(const std::string& source, const std::string& target) override;
  ScopedFile OpenForReadingDenyWriters(const std::string& path) override;
};

}  // namespace tavorin
