// The native builds' approximation of the Windows file functions, for their tests.

#include "platform/system/stdio_file.h"

namespace tavorin {

int64_t FileSize(std::FILE* file) {
  if (fseeko(file, 0, SEEK_END) != 0) return -1;
  return ftello(file);
}

bool SeekFile(std::FILE* file, int64_t offset) { return fseeko(file, offset, SEEK_SET) == 0; }

}  // namespace tavorin
