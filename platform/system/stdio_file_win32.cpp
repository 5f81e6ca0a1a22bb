#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "platform/system/scoped_handle.h"
#include "platform/system/stdio_file.h"
#include "platform/system/system_error_win32.h"

namespace tavorin {
namespace {

FileReadError OpenError(const std::string& path, DWORD error) {
  std::string text = SystemErrorText(error);
  if (!text.empty() && text.back() == '.') text.pop_back();
  return FileReadError("Cannot open file \"" + path + "\". " + text);
}

}  // namespace

int64_t FileSize(std::FILE* file) {
  if (_fseeki64(file, 0, SEEK_END) != 0) return -1;
  return _ftelli64(file);
}

ScopedFile OpenForReadingDenyWriters(const std::string& path) {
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
