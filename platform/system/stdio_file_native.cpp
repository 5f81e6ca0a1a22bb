// The native builds' approximation of the Windows file functions, for their tests.

#include <cerrno>
#include <cstring>

#include "platform/system/stdio_file.h"

namespace tavorin {

int64_t FileSize(std::FILE* file) {
  if (fseeko(file, 0, SEEK_END) != 0) return -1;
  return ftello(file);
}

// POSIX has no share modes: nothing can hold the file against a reader.
ScopedFile OpenForReadingDenyWriters(const std::string& path) {
  ScopedFile file = OpenFile(path, "rb");
  if (!file) throw FileReadError("Cannot open file \"" + path + "\". " + std::strerror(errno));
  return file;
}

}  // namespace tavorin
