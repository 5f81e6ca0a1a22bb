/*
 * Makes a test folder under the system temp directory, named with a random number, on construction
 * and removes it with all its content on destruction. The free helpers read or write a whole file
 * as raw bytes.
 */
#include "tests/support/temp_dir.h"

#include <fstream>
#include <random>
#include <sstream>

namespace tavorin::test {

TempDir::TempDir() {
  std::random_device random;
  path_ = std::filesystem::temp_directory_path() / ("tavorin-test-" + std::to_string(random()));
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  std::error_code ignored;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::AsAppPath() const {
#ifdef _WIN32
  return path_.string() + "\\";
#else
  return path_.string() + "/";
#endif
}

std::string ReadFileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteFileBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
}

}  // namespace tavorin::test
