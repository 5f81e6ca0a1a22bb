#pragma once
// Files are real (in a TempDir); only their Windows attributes are kept here.

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>

#include "platform/system/file_system.h"

namespace tavorin::test {

class FakeFileSystem : public FileSystem {
 public:
  /// Attributes of existing files; a file that exists but is not listed reads as archive (0x20).
  std::map<std::string, uint32_t> attributes;
  std::vector<std::pair<std::string, uint32_t>> set_calls;
  bool replace_fails = false;
  /// When set, opens the files for reading in place of fopen, for a file whose reads fail.
  std::function<ScopedFile(const std::string& path)> open_for_reading;

  std::optional<uint32_t> GetAttributes(const std::string& path) override {
    if (!std::filesystem::exists(path)) return std::nullopt;
    auto it = attributes.find(path);
    return it == attributes.end() ? 0x20u : it->second;
  }
  bool SetAttributes(const std::string& path, uint32_t value) override {
    set_calls.emplace_back(path, value);
    if (!std::filesystem::exists(path)) return false;
    attributes[path] = value;
    return true;
  }
  bool Replace(const std::string& source, const std::string& target) override {
    if (replace_fails) return false;
    std::error_code error;
    std::filesystem::rename(source, target, error);
    if (error) return false;
    auto it = attributes.find(source);
    if (it != attributes.end()) {
      attributes[target] = it->second;
      attributes.erase(it);
    } else {
      attributes.erase(target);
    }
    return true;
  }
  // No share modes here: nothing holds a file against this reader.
  ScopedFile OpenForReadingDenyWriters(const std::string& path) override {
    if (open_for_reading) return open_for_reading(path);
    ScopedFile file = OpenFile(path, "rb");
    if (!file) throw FileReadError("Cannot open file \"" + path + "\". " + std::strerror(errno));
    return file;
  }
};

}  // namespace tavorin::test
