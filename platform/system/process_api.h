#pragma once
// The process status and token functions that find the owner of each running process.

#include <cstdint>
#include <string>
#include <vector>

namespace tavorin {

/// Where finding a process's owner stopped; kNone when it succeeded.
enum class OwnerFailure {
  kNone,
  kOpenProcess,     // OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ)
  kReadModules,     // EnumProcessModules with room for one module
  kOpenToken,       // OpenProcessToken(TOKEN_QUERY)
  kSizeQuery,       // GetTokenInformation(TokenUser) size query failed with other than 122
  kReadTokenUser,   // the block could not be allocated or filled
  kLookupAccount,   // LookupAccountSidA with 128-character buffers
};

struct ProcessOwner {
  OwnerFailure failure = OwnerFailure::kNone;
  std::string name;  // the account part, without domain; empty on failure
};

class ProcessApi {
 public:
  virtual ~ProcessApi() = default;
  /// The ids of the running processes, at most `capacity` of them; false when the system
  /// refuses the list (EnumProcesses fails).
  virtual bool EnumProcesses(size_t capacity, std::vector<uint32_t>& ids) = 0;
  /// The owner of one process, releasing every handle and block before it returns.
  virtual ProcessOwner QueryOwner(uint32_t process_id) = 0;
};

}  // namespace tavorin
