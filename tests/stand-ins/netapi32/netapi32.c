/*
 * Test-only stand-in for the four account functions of netapi32.dll that the programs
 * import, for Wine, whose own NetUserSetInfo ends the process and whose NetUserEnum and
 * NetUserGetLocalGroups know no accounts of a test's choosing.
 *
 * The accounts are whatever a test writes into the registry, under a key named after the
 * program that loaded the stand-in (its file name, e.g. account_win32_test.exe), so that tests
 * of different programs running at once in one prefix do not meet. The 64-bit view is used,
 * so that 32-bit and 64-bit callers and `wine64 reg` agree:
 *
 *   HKLM\Software\TavorinTest\<program>.exe
 *     EnumPageSize   REG_DWORD  optional: entries per NetUserEnum answer, whatever the
 *                               caller's preferred length (to page a MAX_PREFERRED_LENGTH caller)
 *     EnumFailAt     REG_DWORD  optional: the NetUserEnum call that starts at this entry index
 *                               fails with ERROR_ACCESS_DENIED and returns no buffer (0: the first)
 *   HKLM\Software\TavorinTest\<program>.exe\Accounts\<name>   one key per account, named by it
 *     Flags          REG_DWORD     usri1_flags; UF_SCRIPT | UF_NORMAL_ACCOUNT when absent
 *     Groups         REG_MULTI_SZ  the local groups the account belongs to directly; none when absent
 *     IndirectGroups REG_MULTI_SZ  those it belongs to through another group, reported after
 *                                  the direct ones with LG_INCLUDE_INDIRECT only
 *     GroupsStatus   REG_DWORD     optional: NetUserGetLocalGroups returns this status and no buffer
 *     LogonHours     REG_BINARY    21 bytes, written by NetUserSetInfo at level 1020
 *     SetInfoStatus  REG_DWORD     optional: NetUserSetInfo returns this status and writes nothing
 *
 * Accounts come in the order in which the registry enumerates the keys. A NetUserEnum
 * resume handle is the index of the next matching account. Without EnumPageSize an answer
 * holds prefmaxlen / sizeof(USER_INFO_n) entries (at least one), or all of them for
 * MAX_PREFERRED_LENGTH. An answer without entries returns no buffer.
 *
 * StandInLiveBuffers, an export of the stand-in only, tells how many of the buffers that the
 * functions returned have not been released with NetApiBufferFree.
 */
#include <windows.h>
#include <lm.h>

#include <string.h>

#define NAME_CAPACITY 257 /* UNLEN + 1 */

static LONG live_buffers = 0;

static void *Allocate(SIZE_T bytes) {
  void *buffer = HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, bytes);
  if (buffer != NULL) InterlockedIncrement(&live_buffers);
  return buffer;
}

NET_API_STATUS WINAPI NetApiBufferFree(LPVOID buffer) {
  if (buffer != NULL && HeapFree(GetProcessHeap(), 0, buffer)) InterlockedDecrement(&live_buffers);
  return NERR_Success;
}

LONG WINAPI StandInLiveBuffers(void) { return live_buffers; }

static BOOL IsLocal(LPCWSTR server) { return server == NULL || server[0] == L'\0'; }

/* The program's key (`sub` empty) or one below it (`sub` starting with a backslash). */
static HKEY OpenKey(LPCWSTR sub, REGSAM access) {
  WCHAR module[MAX_PATH];
  WCHAR path[MAX_PATH + 64];
  LPCWSTR program = module;
  LPCWSTR c;
  HKEY key = NULL;
  DWORD length = GetModuleFileNameW(NULL, module, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return NULL;
  for (c = module; *c != L'\0'; ++c) {
    if (*c == L'\\' || *c == L'/') program = c + 1;
  }
  if (wcslen(program) + wcslen(sub) + 32 > sizeof(path) / sizeof(path[0])) return NULL;
  wcscpy(path, L"Software\\TavorinTest\\");
  wcscat(path, program);
  wcscat(path, sub);
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, path, 0, access | KEY_WOW64_64KEY, &key) != ERROR_SUCCESS) {
    return NULL;
  }
  return key;
}

/* The account's key, or NULL when there is no such account. */
static HKEY OpenAccount(LPCWSTR name, REGSAM access) {
  HKEY accounts = OpenKey(L"\\Accounts", KEY_READ);
  HKEY account = NULL;
  if (accounts == NULL) return NULL;
  if (name == NULL || name[0] == L'\0' ||
      RegOpenKeyExW(accounts, name, 0, access | KEY_WOW64_64KEY, &account) != ERROR_SUCCESS) {
    account = NULL;
  }
  RegCloseKey(accounts);
  return account;
}

static BOOL ReadDword(HKEY key, LPCWSTR value, DWORD *out) {
  DWORD type = 0;
  DWORD data = 0;
  DWORD size = sizeof(data);
  if (RegQueryValueExW(key, value, NULL, &type, (BYTE *)&data, &size) != ERROR_SUCCESS ||
      type != REG_DWORD) {
    return FALSE;
  }
  *out = data;
  return TRUE;
}

static BOOL ReadSetting(LPCWSTR value, DWORD *out) {
  HKEY key = OpenKey(L"", KEY_READ);
  BOOL found;
  if (key == NULL) return FALSE;
  found = ReadDword(key, value, out);
  RegCloseKey(key);
  return found;
}

static DWORD AccountFlags(HKEY accounts, LPCWSTR name) {
  HKEY account = NULL;
  DWORD flags = UF_SCRIPT | UF_NORMAL_ACCOUNT;
  if (RegOpenKeyExW(accounts, name, 0, KEY_READ | KEY_WOW64_64KEY, &account) == ERROR_SUCCESS) {
    ReadDword(account, L"Flags", &flags);
    RegCloseKey(account);
  }
  return flags;
}

/* One matching account, as NetUserEnum reports it. */
typedef struct {
  WCHAR name[NAME_CAPACITY];
  DWORD flags;
} Account;

/* Every account that passes the filter (0: all; else the UF_ bits that are the filter << 8),
   in registry order; *count receives their number. The caller frees the array. */
static Account *MatchingAccounts(DWORD filter, DWORD *count) {
  HKEY accounts = OpenKey(L"\\Accounts", KEY_READ);
  DWORD keys = 0;
  Account *list;
  DWORD i;
  *count = 0;
  if (accounts == NULL) return Allocate(sizeof(Account));
  RegQueryInfoKeyW(accounts, NULL, NULL, NULL, &keys, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
  list = Allocate((keys + 1) * sizeof(Account));
  for (i = 0; list != NULL && i < keys; ++i) {
    Account *entry = &list[*count];
    DWORD length = NAME_CAPACITY;
    if (RegEnumKeyExW(accounts, i, entry->name, &length, NULL, NULL, NULL, NULL) != ERROR_SUCCESS) {
      continue;
    }
    entry->flags = AccountFlags(accounts, entry->name);
    if (filter == 0 || (entry->flags & (filter << 8)) != 0) ++*count;
  }
  RegCloseKey(accounts);
  return list;
}

static SIZE_T NameBytes(LPCWSTR name) { return (wcslen(name) + 1) * sizeof(WCHAR); }

/* One block holding `count` records of `record_size` bytes and, after them, the names. */
static BYTE *AllocateRecords(DWORD count, SIZE_T record_size, SIZE_T name_bytes) {
  return Allocate(count * record_size + name_bytes);
}

static LPWSTR CopyName(BYTE **cursor, LPCWSTR name) {
  LPWSTR copy = (LPWSTR)*cursor;
  SIZE_T bytes = NameBytes(name);
  memcpy(copy, name, bytes);
  *cursor += bytes;
  return copy;
}

/* A list of group names of the account (each ending in a zero, then one more zero), or NULL
   when the account has no such value. The caller frees it. */
static LPWSTR ReadGroups(HKEY account, LPCWSTR value) {
  DWORD type = 0;
  DWORD size = 0;
  LPWSTR groups;
  if (RegQueryValueExW(account, value, NULL, &type, NULL, &size) != ERROR_SUCCESS ||
      type != REG_MULTI_SZ) {
    return NULL;
  }
  /* Two extra zeros, in case the stored data lacks its terminators. */
  groups = Allocate(size + 2 * sizeof(WCHAR));
  if (groups != NULL &&
      RegQueryValueExW(account, value, NULL, &type, (BYTE *)groups, &size) != ERROR_SUCCESS) {
    NetApiBufferFree(groups);
    return NULL;
  }
  return groups;
}

/* Appends the names of `groups` (may be NULL) to `list` from `*count` on, or only counts
   them and their bytes when `list` is NULL. */
static void CollectGroups(LPCWSTR groups, LOCALGROUP_USERS_INFO_0 *list, BYTE **names, DWORD *count,
                          SIZE_T *name_bytes) {
  LPCWSTR entry;
  for (entry = groups; entry != NULL && *entry != L'\0'; entry += wcslen(entry) + 1) {
    if (list != NULL) list[*count].lgrui0_name = CopyName(names, entry);
    ++*count;
    *name_bytes += NameBytes(entry);
  }
}

static BOOL HasGroup(LPCWSTR name, LPCWSTR group) {
  HKEY account = OpenAccount(name, KEY_READ);
  LPWSTR groups;
  LPCWSTR entry;
  BOOL found = FALSE;
  if (account == NULL) return FALSE;
  groups = ReadGroups(account, L"Groups");
  RegCloseKey(account);
  for (entry = groups; entry != NULL && *entry != L'\0'; entry += wcslen(entry) + 1) {
    if (_wcsicmp(entry, group) == 0) found = TRUE;
  }
  NetApiBufferFree(groups);
  return found;
}

NET_API_STATUS WINAPI NetUserEnum(LPCWSTR servername, DWORD level, DWORD filter, LPBYTE *bufptr,
                                  DWORD prefmaxlen, LPDWORD entriesread, LPDWORD totalentries,
                                  LPDWORD resume_handle) {
  SIZE_T record_size = level == 0 ? sizeof(USER_INFO_0) : sizeof(USER_INFO_1);
  DWORD start = resume_handle != NULL ? *resume_handle : 0;
  DWORD page = 0;
  DWORD fail_at = 0;
  DWORD total = 0;
  DWORD end;
  DWORD i;
  SIZE_T name_bytes = 0;
  Account *accounts;
  BYTE *block;
  BYTE *names;

  if (bufptr == NULL || entriesread == NULL || totalentries == NULL) return ERROR_INVALID_PARAMETER;
  *bufptr = NULL;
  *entriesread = 0;
  *totalentries = 0;
  if (!IsLocal(servername)) return NERR_InvalidComputer;
  if (level != 0 && level != 1) return ERROR_INVALID_LEVEL;
  if (ReadSetting(L"EnumFailAt", &fail_at) && fail_at == start) return ERROR_ACCESS_DENIED;

  accounts = MatchingAccounts(filter, &total);
  if (accounts == NULL) return ERROR_NOT_ENOUGH_MEMORY;
  if (start > total) start = total;
  if (!ReadSetting(L"EnumPageSize", &page) || page == 0) {
    page = prefmaxlen == MAX_PREFERRED_LENGTH ? total : (DWORD)(prefmaxlen / record_size);
  }
  if (page == 0) page = 1;
  end = total - start > page ? start + page : total;
  *totalentries = total - start;

  if (end > start) {
    for (i = start; i < end; ++i) name_bytes += NameBytes(accounts[i].name);
    block = AllocateRecords(end - start, record_size, name_bytes);
    if (block == NULL) {
      NetApiBufferFree(accounts);
      return ERROR_NOT_ENOUGH_MEMORY;
    }
    names = block + (end - start) * record_size;
    for (i = start; i < end; ++i) {
      LPWSTR name = CopyName(&names, accounts[i].name);
      if (level == 0) {
        ((USER_INFO_0 *)block)[i - start].usri0_name = name;
      } else {
        USER_INFO_1 *info = &((USER_INFO_1 *)block)[i - start];
        info->usri1_name = name;
        info->usri1_flags = accounts[i].flags;
        info->usri1_priv = HasGroup(name, L"Administrators") ? USER_PRIV_ADMIN : USER_PRIV_USER;
      }
    }
    *bufptr = block;
    *entriesread = end - start;
  }
  NetApiBufferFree(accounts);
  if (resume_handle != NULL) *resume_handle = end < total ? end : 0;
  return end < total ? ERROR_MORE_DATA : NERR_Success;
}

NET_API_STATUS WINAPI NetUserGetLocalGroups(LPCWSTR servername, LPCWSTR username, DWORD level,
                                            DWORD flags, LPBYTE *bufptr, DWORD prefmaxlen,
                                            LPDWORD entriesread, LPDWORD totalentries) {
  HKEY account;
  LPWSTR direct;
  LPWSTR indirect = NULL;
  DWORD status = NERR_Success;
  DWORD count = 0;
  SIZE_T name_bytes = 0;
  BYTE *block;
  BYTE *names;

  (void)prefmaxlen; /* every answer is whole: a group list is short */
  if (bufptr == NULL || entriesread == NULL || totalentries == NULL) return ERROR_INVALID_PARAMETER;
  *bufptr = NULL;
  *entriesread = 0;
  *totalentries = 0;
  if (!IsLocal(servername)) return NERR_InvalidComputer;
  if (level != 0) return ERROR_INVALID_LEVEL;
  if ((flags & ~LG_INCLUDE_INDIRECT) != 0) return ERROR_INVALID_PARAMETER;
  account = OpenAccount(username, KEY_READ);
  if (account == NULL) return NERR_UserNotFound;
  if (ReadDword(account, L"GroupsStatus", &status) && status != NERR_Success) {
    RegCloseKey(account);
    return status;
  }
  direct = ReadGroups(account, L"Groups");
  if ((flags & LG_INCLUDE_INDIRECT) != 0) indirect = ReadGroups(account, L"IndirectGroups");
  RegCloseKey(account);

  CollectGroups(direct, NULL, NULL, &count, &name_bytes);
  CollectGroups(indirect, NULL, NULL, &count, &name_bytes);
  if (count > 0) {
    block = AllocateRecords(count, sizeof(LOCALGROUP_USERS_INFO_0), name_bytes);
    if (block == NULL) {
      NetApiBufferFree(direct);
      NetApiBufferFree(indirect);
      return ERROR_NOT_ENOUGH_MEMORY;
    }
    names = block + count * sizeof(LOCALGROUP_USERS_INFO_0);
    count = 0;
    name_bytes = 0;
    CollectGroups(direct, (LOCALGROUP_USERS_INFO_0 *)block, &names, &count, &name_bytes);
    CollectGroups(indirect, (LOCALGROUP_USERS_INFO_0 *)block, &names, &count, &name_bytes);
    *bufptr = block;
  }
  NetApiBufferFree(direct);
  NetApiBufferFree(indirect);
  *entriesread = count;
  *totalentries = count;
  return NERR_Success;
}

NET_API_STATUS WINAPI NetUserSetInfo(LPCWSTR servername, LPCWSTR username, DWORD level, LPBYTE buf,
                                     LPDWORD parm_err) {
  const USER_INFO_1020 *info = (const USER_INFO_1020 *)buf;
  HKEY account;
  DWORD status = NERR_Success;

  if (parm_err != NULL) *parm_err = 0;
  if (!IsLocal(servername)) return NERR_InvalidComputer;
  if (level != 1020) return ERROR_INVALID_LEVEL;
  if (info == NULL || info->usri1020_units_per_week != UNITS_PER_WEEK ||
      info->usri1020_logon_hours == NULL) {
    if (parm_err != NULL) *parm_err = USER_LOGON_HOURS_PARMNUM;
    return ERROR_INVALID_PARAMETER;
  }
  account = OpenAccount(username, KEY_READ | KEY_SET_VALUE);
  if (account == NULL) return NERR_UserNotFound;
  if (!ReadDword(account, L"SetInfoStatus", &status) || status == NERR_Success) {
    status = RegSetValueExW(account, L"LogonHours", 0, REG_BINARY, info->usri1020_logon_hours,
                            UNITS_PER_WEEK / 8) == ERROR_SUCCESS
                 ? NERR_Success
                 : ERROR_ACCESS_DENIED;
  }
  RegCloseKey(account);
  return status;
}
