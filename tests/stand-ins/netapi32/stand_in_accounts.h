#pragma once
// The accounts that the test-only netapi32.dll answers with, kept in the registry key of the
// running test program (see tests/stand-ins/netapi32/netapi32.c for the layout).

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/system/program_win32.h"
#include "platform/system/scoped_handle_win32.h"
#include "tests/support/registry_writes_win32.h"

namespace tavorin::test {

class StandInAccounts {
 public:
  /// Starts from no accounts and no settings; removes them again at the end.
  StandInAccounts() : base_(ProgramKey()) { Clear(); }
  ~StandInAccounts() { Clear(); }
  StandInAccounts(const StandInAccounts&) = delete;
  StandInAccounts& operator=(const StandInAccounts&) = delete;

  /// Adds an account with the given usri1_flags and local groups, direct and through others.
  void Add(const std::string& name, DWORD flags = 0x201, const std::vector<std::string>& groups = {},
           const std::vector<std::string>& indirect_groups = {}) {
    ScopedRegistryKey key = Create("\\Accounts\\" + name);
    SetDwordValue(key.Get(), "Flags", flags);
    SetGroups(key.Get(), "Groups", groups);
    if (!indirect_groups.empty()) SetGroups(key.Get(), "IndirectGroups", indirect_groups);
  }
  /// A DWORD value of the program's key (EnumPageSize, EnumFailAt) or of an account's key
  /// (`account` given: SetInfoStatus, GroupsStatus).
  void SetDword(const std::string& value, DWORD data, const std::string& account = "") {
    ScopedRegistryKey key = Create(account.empty() ? "" : "\\Accounts\\" + account);
    SetDwordValue(key.Get(), value.c_str(), data);
  }
  /// The account's LogonHours bytes, or nothing when none were written.
  std::optional<std::vector<BYTE>> LogonHours(const std::string& account) const {
    ScopedRegistryKey key = Open(account);
    std::vector<BYTE> data(64);
    DWORD size = static_cast<DWORD>(data.size());
    DWORD type = 0;
    if (!key || RegQueryValueExA(key.Get(), "LogonHours", nullptr, &type, data.data(), &size) != ERROR_SUCCESS ||
        type != REG_BINARY) {
      return std::nullopt;
    }
    data.resize(size);
    return data;
  }
  /// True when the account has a key (NetUserSetInfo must not create one).
  bool Exists(const std::string& account) const { return Open(account).IsValid(); }
  /// How many buffers of the stand-in have not been released; -1 when it is not loaded.
  static LONG LiveBuffers() {
    using Count = LONG(WINAPI*)();
    HMODULE stand_in = GetModuleHandleA("netapi32.dll");
    const auto count = stand_in ? reinterpret_cast<Count>(reinterpret_cast<void (*)()>(GetProcAddress(stand_in, "StandInLiveBuffers"))) : nullptr;
    return count ? count() : -1;
  }

 private:
  static void SetGroups(HKEY key, const char* value, const std::vector<std::string>& groups) {
    std::string multi;
    for (const std::string& group : groups) multi += group + '\0';
    multi += '\0';
    SetRawValue(key, value, REG_MULTI_SZ, multi);
  }
  static std::string ProgramKey() { return "Software\\TavorinTest\\" + ProgramFileName(); }
  ScopedRegistryKey Open(const std::string& account) const {
    ScopedRegistryKey key;
    RegOpenKeyExA(HKEY_LOCAL_MACHINE, (base_ + "\\Accounts\\" + account).c_str(), 0,
                  KEY_READ | KEY_WOW64_64KEY, key.Receive());
    return key;
  }
  ScopedRegistryKey Create(const std::string& sub) {
    return CreateKeyForTest(HKEY_LOCAL_MACHINE, base_ + sub, KEY_WOW64_64KEY);
  }
  void Clear() {
    ScopedRegistryKey parent;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\TavorinTest", 0, KEY_ALL_ACCESS | KEY_WOW64_64KEY,
                      parent.Receive()) != ERROR_SUCCESS) {
      return;
    }
    RegDeleteTreeA(parent.Get(), base_.substr(base_.find_last_of('\\') + 1).c_str());
  }

  std::string base_;  // below HKEY_LOCAL_MACHINE
};

}  // namespace tavorin::test
