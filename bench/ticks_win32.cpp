// Runs 1,000 ticks of the module on the running system, one after the other without the
// timer's wait, and prints the process's handle count and private bytes after tick 100 and
// after tick 1000: any growth between them is a leak. The store (32-bit view) gets level 3,
// a log folder under the temporary folder and two accounts, one forbidden and one allowed
// in every half hour, both known to the test-only netapi32.dll, which must be loaded for
// this program (bench/run-wine-bench sets that up); neither may own a process, or the
// first pass would power the computer off.

#include <windows.h>
#include <psapi.h>
#include <winternl.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/schedule_store.h"
#include "platform/system/scoped_handle_win32.h"
#include "service/Unit1.h"
#include "service/log_file.h"
#include "service/service_environment_win32.h"
#include "tests/stand-ins/netapi32/stand_in_accounts.h"
#include "tests/support/registry_writes_win32.h"

namespace {

using tavorin::ScopedRegistryKey;
using tavorin::test::CreateKeyForTest;
using tavorin::test::SetDwordValue;
using tavorin::test::SetStringValue;

constexpr int kTicks = 1000;
constexpr int kFirstSample = 100;

struct Account {
  const char* name;
  char rule_character;
};
constexpr Account kAccounts[] = {{"Dora", '1'}, {"Emil", '0'}};

bool WriteStore(const std::string& log_folder) {
  // The store's paths are anchored at the root key; RegCreateKeyEx wants them relative.
  ScopedRegistryKey base = CreateKeyForTest(HKEY_LOCAL_MACHINE, tavorin::store::kBaseKey + 1, KEY_WOW64_32KEY);
  if (!base || SetDwordValue(base.Get(), tavorin::store::kDebugValue, 3) != ERROR_SUCCESS ||
      SetStringValue(base.Get(), tavorin::store::kPathValue, log_folder) != ERROR_SUCCESS) {
    return false;
  }
  for (const Account& account : kAccounts) {
    ScopedRegistryKey schedule =
        CreateKeyForTest(HKEY_LOCAL_MACHINE, tavorin::store::AccountKey(account.name).substr(1), KEY_WOW64_32KEY);
    if (!schedule) return false;
    for (int day = 1; day <= tavorin::store::kDaysPerWeek; ++day) {
      const std::string rule(tavorin::store::kSlotsPerDay, account.rule_character);
      if (SetStringValue(schedule.Get(), tavorin::store::DayValueName(day).c_str(), rule) != ERROR_SUCCESS) return false;
    }
  }
  return true;
}

// The extended handle table's layout (SystemExtendedHandleInformation, class 64).
struct HandleEntry {
  PVOID object;
  ULONG_PTR process_id;
  ULONG_PTR value;
  ULONG granted_access;
  USHORT creator_back_trace_index;
  USHORT object_type_index;
  ULONG attributes;
  ULONG reserved;
};
struct HandleTable {
  ULONG_PTR count;
  ULONG_PTR reserved;
  HandleEntry entries[1];
};
constexpr auto kSystemExtendedHandleInformation = static_cast<SYSTEM_INFORMATION_CLASS>(64);

/// The process's entries in the system's handle table; -1 when the table cannot be had.
long CountOwnHandleEntries() {
  std::vector<BYTE> buffer(1 << 20);
  for (;;) {
    ULONG needed = 0;
    const NTSTATUS status = NtQuerySystemInformation(kSystemExtendedHandleInformation, buffer.data(),
                                                     static_cast<ULONG>(buffer.size()), &needed);
    if (status == static_cast<NTSTATUS>(0xC0000004L) && buffer.size() < (64u << 20)) {  // info length mismatch
      buffer.resize(buffer.size() * 2);
      continue;
    }
    if (status != 0) return -1;
    const auto* table = reinterpret_cast<const HandleTable*>(buffer.data());
    long own = 0;
    for (ULONG_PTR i = 0; i < table->count; ++i) {
      if (table->entries[i].process_id == GetCurrentProcessId()) ++own;
    }
    return own;
  }
}

struct Sample {
  long handles = 0;
  unsigned long long private_bytes = 0;
};

// Wine 8 answers GetProcessHandleCount with 0 and leaves PrivateUsage 0, so the handles are
// then counted in the system's handle table, and the private bytes are read from
// PagefileUsage, the same commit charge on Windows.
bool wine_handles = false;
bool wine_private = false;

Sample Take() {
  Sample sample;
  DWORD handles = 0;
  if (GetProcessHandleCount(GetCurrentProcess(), &handles) && handles != 0) {
    sample.handles = static_cast<long>(handles);
  } else {
    wine_handles = true;
    sample.handles = CountOwnHandleEntries();
  }
  PROCESS_MEMORY_COUNTERS_EX counters{};
  counters.cb = sizeof(counters);
  if (K32GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                              sizeof(counters))) {
    sample.private_bytes = counters.PrivateUsage;
    if (sample.private_bytes == 0) {
      wine_private = true;
      sample.private_bytes = counters.PagefileUsage;
    }
  }
  return sample;
}

}  // namespace

int main() {
  char temp[MAX_PATH];
  const DWORD temp_length = GetTempPathA(MAX_PATH, temp);
  if (temp_length == 0 || temp_length >= MAX_PATH) return 1;
  const std::string log_folder = std::string(temp) + "tavorin-ticks-bench\\";
  CreateDirectoryA(log_folder.c_str(), nullptr);
  const std::string log_path = log_folder + tavorin::kLogFileName;
  DeleteFileA(log_path.c_str());
  if (!WriteStore(log_folder)) {
    std::fprintf(stderr, "cannot write the store\n");
    return 1;
  }
  tavorin::test::StandInAccounts accounts;
  for (const Account& account : kAccounts) accounts.Add(account.name);

  tavorin::Win32ServiceEnvironment system;
  tavorin::TTavorin module(system.env);
  bool started = true;
  module.ServiceStart(started);
  if (module.RestrictedUsers.size() != std::size(kAccounts)) {
    std::fprintf(stderr, "the store gave %zu accounts\n", module.RestrictedUsers.size());
    return 1;
  }

  Sample first, last;
  LARGE_INTEGER begin, end, frequency;
  QueryPerformanceCounter(&begin);
  for (int tick = 1; tick <= kTicks; ++tick) {
    module.Timer1Timer();
    if (tick == kFirstSample) first = Take();
  }
  last = Take();
  QueryPerformanceCounter(&end);
  QueryPerformanceFrequency(&frequency);
  const double seconds = static_cast<double>(end.QuadPart - begin.QuadPart) / static_cast<double>(frequency.QuadPart);

  // The passes reached the stand-in: the forbidden account is blocked, the allowed one not.
  if (accounts.LogonHours("Dora") != std::vector<BYTE>(21, 0x00) ||
      accounts.LogonHours("Emil") != std::vector<BYTE>(21, 0xFF)) {
    std::fprintf(stderr, "the accounts' logon hours are not as the passes set them: is the stand-in loaded?\n");
    return 1;
  }

  WIN32_FILE_ATTRIBUTE_DATA log{};
  GetFileAttributesExA(log_path.c_str(), GetFileExInfoStandard, &log);
  std::printf("ticks: %d in %.2f s (%.2f ms each), %zu process owners\n", kTicks, seconds, seconds * 1e3 / kTicks,
              module.LoggedOnUsers.size());
  std::printf("handles%s after tick %d: %ld, after tick %d: %ld, growth %ld\n",
              wine_handles ? " (handle table)" : "", kFirstSample, first.handles, kTicks, last.handles,
              last.handles - first.handles);
  std::printf("private bytes%s after tick %d: %llu, after tick %d: %llu, growth %lld\n",
              wine_private ? " (PagefileUsage)" : "", kFirstSample, first.private_bytes, kTicks, last.private_bytes,
              static_cast<long long>(last.private_bytes - first.private_bytes));
  std::printf("log file: %lu bytes\n", log.nFileSizeLow);
  DeleteFileA(log_path.c_str());
  RemoveDirectoryA(log_folder.c_str());
  return 0;
}
