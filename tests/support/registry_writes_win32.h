#pragma once
// What the Windows tests and benchmarks write into the real registry to set a case up.

#include <windows.h>

#include <string>

#include "platform/system/scoped_handle_win32.h"

namespace tavorin::test {

/// Creates or opens `path` (no leading backslash) below `parent` with all access in `view`
/// (0, KEY_WOW64_32KEY or KEY_WOW64_64KEY); no handle when that fails.
inline ScopedRegistryKey CreateKeyForTest(HKEY parent, const std::string& path, REGSAM view = 0) {
  ScopedRegistryKey key;
  if (RegCreateKeyExA(parent, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS | view, nullptr, key.Receive(), nullptr) !=
      ERROR_SUCCESS) {
    key.Close();
  }
  return key;
}

/// Writes `data` byte for byte as a value of `type`; the status of RegSetValueExA.
inline LSTATUS SetRawValue(HKEY key, const char* name, DWORD type, const std::string& data) {
  return RegSetValueExA(key, name, 0, type, reinterpret_cast<const BYTE*>(data.data()),
                        static_cast<DWORD>(data.size()));
}

/// Writes `text` and its terminating NUL as REG_SZ.
inline LSTATUS SetStringValue(HKEY key, const char* name, const std::string& text) {
  return SetRawValue(key, name, REG_SZ, std::string(text.c_str(), text.size() + 1));
}

inline LSTATUS SetDwordValue(HKEY key, const char* name, DWORD value) {
  return SetRawValue(key, name, REG_DWORD, std::string(reinterpret_cast<const char*>(&value), sizeof(value)));
}

}  // namespace tavorin::test
