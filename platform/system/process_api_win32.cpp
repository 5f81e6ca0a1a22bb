#include "platform/system/process_api_win32.h"

#include <windows.h>
#include <psapi.h>
// psapi.h renames EnumProcesses to kernel32's K32EnumProcesses, which would rename our method.
#undef EnumProcesses

#include <memory>
#include <new>

#include "platform/system/scoped_handle_win32.h"

namespace tavorin {

namespace {

constexpr DWORD kNameCapacity = 128;  // name and domain, terminator included

ProcessOwner Failed(OwnerFailure failure) { return ProcessOwner{failure, {}}; }

}  // namespace

bool Win32ProcessApi::EnumProcesses(size_t capacity, std::vector<uint32_t>& ids) {
  std::vector<DWORD> buffer(capacity);
  DWORD bytes = 0;
  if (!K32EnumProcesses(buffer.data(), static_cast<DWORD>(capacity * sizeof(DWORD)), &bytes)) {
    return false;
  }
  ids.assign(buffer.begin(), buffer.begin() + bytes / sizeof(DWORD));
  return true;
}

ProcessOwner Win32ProcessApi::QueryOwner(uint32_t process_id) {
  ScopedKernelHandle process(
      OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, process_id));
  if (!process) return Failed(OwnerFailure::kOpenProcess);

  // Only tests that the module list can be read; a 32-bit caller cannot read a 64-bit one.
  HMODULE module = nullptr;
  DWORD module_bytes = 0;
  if (!EnumProcessModules(process.Get(), &module, sizeof(module), &module_bytes)) {
    return Failed(OwnerFailure::kReadModules);
  }

  ScopedKernelHandle token;
  if (!OpenProcessToken(process.Get(), TOKEN_QUERY, token.Receive())) {
    return Failed(OwnerFailure::kOpenToken);
  }

  DWORD length = 0;
  SetLastError(ERROR_SUCCESS);
  if (!GetTokenInformation(token.Get(), TokenUser, nullptr, 0, &length) &&
      GetLastError() != ERROR_INSUFFICIENT_BUFFER) {
    return Failed(OwnerFailure::kSizeQuery);
  }
  // new[] aligns for any fundamental type, as TOKEN_USER needs; () fills the block with zeros.
  std::unique_ptr<BYTE[]> block(new (std::nothrow) BYTE[length]());
  if (!block || !GetTokenInformation(token.Get(), TokenUser, block.get(), length, &length)) {
    return Failed(OwnerFailure::kReadTokenUser);
  }

  const auto* user = reinterpret_cast<const TOKEN_USER*>(block.get());
  char name[kNameCapacity] = {};
  char domain[kNameCapacity] = {};
  DWORD name_size = kNameCapacity;
  DWORD domain_size = kNameCapacity;
  SID_NAME_USE use;
  if (!LookupAccountSidA(nullptr, user->User.Sid, name, &name_size, domain, &domain_size, &use)) {
    return Failed(OwnerFailure::kLookupAccount);
  }
  return ProcessOwner{OwnerFailure::kNone, name};
}

}  // namespace tavorin
