#include "platform/system/file_system_win32.h"

#include <windows.h>

namespace tavorin {

static_assert(kFileAttributeHidden == FILE_ATTRIBUTE_HIDDEN && kFileAttributeDirectory == FILE_ATTRIBUTE_DIRECTORY);

std::optional<uint32_t> Win32FileSystem::GetAttributes(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return std::nullopt;
  return attributes;
}

bool Win32FileSystem::SetAttributes(const std::string& path, uint32_t attributes) {
  return SetFileAttributesA(path.c_str(), attributes) != 0;
}

// A rename over the target: it refuses a read-only target but not a hidden one, unlike a
// CreateFile with CREATE_ALWAYS, which fails on an existing hidden file.
bool Win32FileSystem::Replace(const std::string& source, const std::string& target) {
  return MoveFileExA(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
}

}  // namespace tavorin
