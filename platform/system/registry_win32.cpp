#include "platform/system/registry_win32.h"

#include <windows.h>

#include "platform/system/registry_values.h"
#include "platform/system/scoped_handle_win32.h"

namespace tavorin {
namespace {

static_assert(kKeyQueryValue == KEY_QUERY_VALUE && kKeySetValue == KEY_SET_VALUE && kKeyCreateSubKey == KEY_CREATE_SUB_KEY && kKeyDelete == DELETE);
static_assert(kKeyExistsAccess == (READ_CONTROL | KEY_QUERY_VALUE | KEY_ENUMERATE_SUB_KEYS));
static_assert(kKeyRead == KEY_READ && kKeyAllAccess == KEY_ALL_ACCESS);

constexpr REGSAM kView = KEY_WOW64_32KEY;
constexpr REGSAM kReadOnlyAccess[] = {kKeyRead, kKeyExistsAccess, kKeyQueryValue};

// Paths are absolute: the leading backslash anchors them at the root key, and the Win32
// calls want them relative to it and without a trailing backslash.
std::string RelativePath(const std::string& path) {
  size_t begin = (!path.empty() && path.front() == '\\') ? 1 : 0;
  size_t end = path.size();
  if (end > begin && path[end - 1] == '\\') --end;
  return path.substr(begin, end - begin);
}

ScopedRegistryKey OpenKeyBelow(HKEY parent, const std::string& relative, REGSAM access) {
  ScopedRegistryKey key;
  if (RegOpenKeyExA(parent, relative.c_str(), 0, access | kView, key.Receive()) != ERROR_SUCCESS) {
    key.Take();  // a failed open leaves no handle to close
  }
  return key;
}

ScopedRegistryKey OpenPath(const std::string& path, REGSAM access) {
  return OpenKeyBelow(HKEY_LOCAL_MACHINE, RelativePath(path), access);
}

// The names of a key's subkeys or values, by index from 0 to the count taken at the start;
// an index whose name cannot be read (an entry removed or renamed longer meanwhile) is skipped.
enum class Names { kSubkeys, kValues };
std::vector<std::string> NamesOf(HKEY key, Names which) {
  std::vector<std::string> names;
  DWORD subkeys = 0;
  DWORD max_subkey = 0;
  DWORD values = 0;
  DWORD max_value = 0;
  if (!key || RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, &subkeys, &max_subkey, nullptr, &values, &max_value,
                               nullptr, nullptr, nullptr) != ERROR_SUCCESS) {
    return names;
  }
  const DWORD count = which == Names::kSubkeys ? subkeys : values;
  // The maximum counts characters; in a double-byte code page a name may take twice as many bytes.
  std::string buffer(2 * (which == Names::kSubkeys ? max_subkey : max_value) + 1, '\0');
  for (DWORD index = 0; index < count; ++index) {
    DWORD length = static_cast<DWORD>(buffer.size());
    const LONG status = which == Names::kSubkeys
                            ? RegEnumKeyExA(key, index, buffer.data(), &length, nullptr, nullptr, nullptr, nullptr)
                            : RegEnumValueA(key, index, buffer.data(), &length, nullptr, nullptr, nullptr, nullptr);
    if (status == ERROR_SUCCESS) names.emplace_back(buffer.data(), length);
  }
  return names;
}

// Deletes `name` below `parent` after its subkeys, depth first, all in the one view.
bool DeleteTree(HKEY parent, const std::string& name, REGSAM access) {
  if (ScopedRegistryKey key = OpenKeyBelow(parent, name, access)) {
    // The names are taken first: deleting while enumerating would shift the indexes.
    for (const std::string& subkey : NamesOf(key.Get(), Names::kSubkeys)) DeleteTree(key.Get(), subkey, access);
  }
  return RegDeleteKeyExA(parent, name.c_str(), kView, 0) == ERROR_SUCCESS;
}

class Win32KeyAccess : public Registry {
 public:
  explicit Win32KeyAccess(REGSAM access) : access_(access) {}

  bool KeyExists(const std::string& path) override { return OpenPath(path, kKeyExistsAccess).IsValid(); }

  bool OpenKeyReadOnly(const std::string& path) override {
    for (REGSAM access : kReadOnlyAccess) {
      ScopedRegistryKey key = OpenPath(path, access);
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

  std::vector<std::string> GetKeyNames() override { return NamesOf(current_.Get(), Names::kSubkeys); }

  void CloseKey() override { current_.Close(); }

  bool OpenKey(const std::string& path, bool can_create) override {
    ScopedRegistryKey key;
    if (can_create) {
      if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, RelativePath(path).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                          access_ | kView, nullptr, key.Receive(), nullptr) != ERROR_SUCCESS) {
        key.Take();
      }
    } else {
      key = OpenPath(path, access_);
    }
    if (!key) return false;
    current_ = std::move(key);
    return true;
  }

  void WriteString(const std::string& name, const std::string& text) override {
    if (!current_ || RegSetValueExA(current_.Get(), name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                                    static_cast<DWORD>(text.size() + 1)) != ERROR_SUCCESS) {
      throw FailedToSetData(name);
    }
  }

  std::vector<std::string> GetValueNames() override { return NamesOf(current_.Get(), Names::kValues); }

  bool DeleteValue(const std::string& name) override {
    return current_ && RegDeleteValueA(current_.Get(), name.c_str()) == ERROR_SUCCESS;
  }

  bool DeleteKey(const std::string& path) override {
    const std::string relative = RelativePath(path);
    return !relative.empty() && DeleteTree(HKEY_LOCAL_MACHINE, relative, access_);
  }

 private:
  REGSAM access_;
  ScopedRegistryKey current_;
};

}  // namespace

std::unique_ptr<Registry> Win32Registry::Open(uint32_t access) { return std::make_unique<Win32KeyAccess>(access); }

}  // namespace tavorin
