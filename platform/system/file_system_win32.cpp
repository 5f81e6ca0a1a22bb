#include "platform/system/file_system_win32.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "platform/system/scoped_handle_win32.h"
#include "platform/system/system_error_win32.h"

namespace tavorin {

static_assert(kFileAttributeHidden == FILE_ATTRIBUTE_HIDDEN && kFileAttributeDirectory == FILE_ATTRIBUTE_DIRECTORY);

namespace {

FileReadError OpenError(const std::string& path, DWORD error) {
  std::string text = SystemErrorText(error);
  if (!text.empty() && text.back() == '.') text.pop_back();
  return FileReadError("Cannot open file \"" + path + "\". " + text);
}

}  // namespace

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

ScopedFile Win32FileSystem::OpenForReadingDenyWriters(const std::string& path) {
  // Sharing read access only: the open fails while another handle may write.
  ScopedKernelHandle handle(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!handle) throw OpenError(path, GetLastError());
  const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle.Get()), _O_RDONLY | _O_BINARY);
  if (descriptor == -1) throw OpenError(path, ERROR_TOO_MANY_OPEN_FILES);
  handle.Take();  // the descriptor owns it now
  std::FILE* file = _fdopen(descriptor, "rb");
  if (!file) {
    _close(descriptor);
    throw OpenError(path, ERROR_TOO_MANY_OPEN_FILES);
  }
  return ScopedFile(file);
}

}  // namespace tavorin
