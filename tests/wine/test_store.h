#pragma once
// The store of the test prefix for one test: absent at its start, removed at its end, in the
// 32-bit view that both programs address.

#include <windows.h>

#include <string>

#include "platform/system/scoped_handle_win32.h"

namespace tavorin::test {

/// A key below HKEY_LOCAL_MACHINE in the 32-bit view, opened with `access`; none when it does not open.
inline ScopedRegistryKey Open32(const std::string& path, REGSAM access = KEY_READ) {
  ScopedRegistryKey key;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, access | KEY_WOW64_32KEY, key.Receive()) != ERROR_SUCCESS) {
    key.Take();
  }
  return key;
}

class TestStore {
 public:
  static constexpr const char* kStore = "SOFTWARE\\Brelmik\\Tavorin";
  static constexpr const char* kRestrictions = "SOFTWARE\\Brelmik\\Tavorin\\Time_restrictions";

  TestStore() : was_there_(Open32(kStore).IsValid()) {}
  ~TestStore() {
    if (was_there_) return;
    ScopedRegistryKey brelmik = Open32("SOFTWARE\\Brelmik", KEY_ALL_ACCESS);
    if (brelmik) RegDeleteTreeA(brelmik.Get(), "Tavorin");
    brelmik.Close();
    RegDeleteKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Brelmik", KEY_WOW64_32KEY, 0);  // fails while not empty
  }
  TestStore(const TestStore&) = delete;
  TestStore& operator=(const TestStore&) = delete;

  /// True when the prefix held a store before the test; the test then leaves it alone.
  bool WasThere() const { return was_there_; }

 private:
  bool was_there_;
};

}  // namespace tavorin::test
