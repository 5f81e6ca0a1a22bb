#include "platform/system/registry_win32.h"

#include <windows.h>

#include "platform/system/registry_values.h"
#include "platform/system/scoped_handle.h"

namespace tavorin {
namespace {

constexpr REGSAM kView = KEY_WOW64_32KEY;
constexpr REGSAM kExistsAccess = READ_CONTROL | KEY_QUERY_VALUE | KEY_ENUMERATE_SUB_KEYS;  // 0x20009
constexpr REGSAM kReadOnlyAccess[] = {KEY_READ, kExistsAccess, KEY_QUERY_VALUE};

// Paths are absolute: the leading backslash anchors them at the root key, and the Win32
// calls want them relative to it and without a trailing backslash.
std::string RelativePath(const std::string& path) {
  size_t begin = (!path.empty() && path.front() == '\\') ? 1 : 0;
  size_t end = path.size();
  if (end > begin && path[end - 1] == '\\') --end;
  return path.substr(begin, end - begin);
}

ScopedRegistryKey OpenKey(const std::string& path, REGSAM access) {
  ScopedRegistryKey key;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, RelativePath(path).c_str(), 0, access | kView, key.Receive()) !=
      ERROR_SUCCESS) {
    key.Take();  // a failed open leaves no handle to close
  }
  return key;
}

class Win32KeyAccess : public Registry {
 public:
  bool KeyExists(const std::string& path) override { return OpenKey(path, kExistsAccess).IsValid(); }

  bool OpenKeyReadOnly(const std::string& path) override {
    for (REGSAM access : kReadOnlyAccess) {
      ScopedRegistryKey key = OpenKey(path, access);
      if (key) {
        current_ = std::move(key);
        return true;
      }
    }
    return false;
  }

  bool ValueExists(const std::string& name) override {
    return current_ && RegQueryValueExA(current_.Get(), name.c_str(), nullptr, nullptr, nullptr, nullptr) ==
                           ERROR_SUCCESS;
  }

  int32_t ReadInteger(const std::string& name) override {
    DWORD type = REG_NONE;
    char data[sizeof(int32_t)] = {};
    DWORD size = sizeof(data);
    // ERROR_MORE_DATA (a 64-bit number, a long string) is a failed read, not a type error.
    if (!current_ || RegQueryValueExA(current_.Get(), name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data),
                                      &size) != ERROR_SUCCESS) {
      throw FailedToGetData(name);
    }
    return IntegerFromData(name, static_cast<RegistryType>(type), std::string(data, size), true);
  }

  std::string ReadString(const std::string& name) override {
    DWORD type = REG_NONE;
    DWORD size = 0;
    if (!current_ ||
        RegQueryValueExA(current_.Get(), name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
        size == 0) {
      return {};
    }
    // RegQueryValueExA never expands REG_EXPAND_SZ, which is what the store wants.
    std::string data(size, '\0');
    if (RegQueryValueExA(current_.Get(), name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data.data()),
                         &size) != ERROR_SUCCESS) {
      throw FailedToGetData(name);  // for instance, the value grew since its size was taken
    }
    data.resize(size);
    return StringFromData(name, static_cast<RegistryType>(type), data);
  }

  std::vector<std::string> GetKeyNames() override {
    std::vector<std::string> names;
    DWORD count = 0;
    DWORD max_length = 0;
    if (!current_ || RegQueryInfoKeyA(current_.Get(), nullptr, nullptr, nullptr, &count, &max_length, nullptr,
                                      nullptr, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) {
      return names;
    }
    // The maximum counts characters; in a double-byte code page a name may take twice as many bytes.
    std::string buffer(2 * max_length + 1, '\0');
    for (DWORD index = 0; index < count; ++index) {
      DWORD length = static_cast<DWORD>(buffer.size());
      // An index whose name cannot be read (a key removed or renamed longer meanwhile) is skipped.
      if (RegEnumKeyExA(current_.Get(), index, buffer.data(), &length, nullptr, nullptr, nullptr, nullptr) ==
          ERROR_SUCCESS) {
        names.emplace_back(buffer.data(), length);
      }
    }
    return names;
  }

  void CloseKey() override { current_.Close(); }

 private:
  ScopedRegistryKey current_;
};

}  // namespace

std::unique_ptr<Registry> Win32Registry::Open() { return std::make_unique<Win32KeyAccess>(); }

}  // namespace tavorin
