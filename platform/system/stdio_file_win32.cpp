/*
 * Size and seek go through _fseeki64 and _ftelli64, whose 64-bit offsets reach past 2 GB; FileSize
 * leaves the position at the end.
 */
#include <stdio.h>

#include "platform/system/stdio_file.h"

namespace tavorin {

int64_t FileSize(std::FILE* file) {
  if (_fseeki64(file, 0, SEEK_END) != 0) return -1;
  return _ftelli64(file);
}

bool SeekFile(std::FILE* file, int64_t offset) { return _fseeki64(file, offset, SEEK_SET) == 0; }

}  // namespace tavorin
