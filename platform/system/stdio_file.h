#pragma once
// C stdio files owned by RAII, with the operations that differ between the platforms:
// a 64-bit size and seek.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

namespace tavorin {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using ScopedFile = std::unique_ptr<std::FILE, FileCloser>;

/// A file that exists but cannot be read, with the class library's message, such as
/// "Cannot open file "C:\x.log". The process cannot access the file because it is being used by another process"
/// or "Stream read error".
class FileReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// fopen; null when the file cannot be opened.
ScopedFile OpenFile(const std::string& path, const char* mode);

/// The size in bytes from the current end of the file, or -1 when it cannot be had.
int64_t FileSize(std::FILE* file);

/// Moves to the byte at `offset` from the file's start; false when that fails.
bool SeekFile(std::FILE* file, int64_t offset);

}  // namespace tavorin
