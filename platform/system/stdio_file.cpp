/*
 * Opens a C stdio file whose handle the returned owner closes.
 */
#include "platform/system/stdio_file.h"

namespace tavorin {

ScopedFile OpenFile(const std::string& path, const char* mode) { return ScopedFile(std::fopen(path.c_str(), mode)); }

}  // namespace tavorin
