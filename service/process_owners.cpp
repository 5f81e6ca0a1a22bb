/*
 * Builds the list of accounts that own running processes. CollectLoggedOnUsers enumerates process
 * ids and asks GetProcessOwner for each owner's name, keeping each name once. GetProcessOwner
 * turns a failed owner query into a gated log line through MessageFor. A failed enumeration leaves
 * the previous list as it was, because the list is cleared only after the enumeration succeeds.
 */
#include "service/Unit1.h"

#include "platform/system/name_compare.h"
#include "platform/system/process_api.h"

namespace tavorin {

namespace {

// EnumProcesses fills a 4096-byte buffer: more processes than this are not seen.
constexpr size_t kProcessIdCapacity = 1024;

struct OwnerMessage {
  int gate;
  const char* text;  // null: the failure is not logged
};

// A failed size query and kNone both map to a null text, so GetProcessOwner logs nothing for them.
// A failed account lookup logs at gate 2 and every other failure at gate 4.
OwnerMessage MessageFor(OwnerFailure failure) {
  switch (failure) {
    case OwnerFailure::kOpenProcess:
      return {4, "ERROR:Not possible to open process"};
    case OwnerFailure::kReadModules:
      return {4, "ERROR:Not possible to read process modules"};
    case OwnerFailure::kOpenToken:
      return {4, "ERROR:Not possible to open token"};
    case OwnerFailure::kReadTokenUser:
      return {4, "ERROR:Not possible to read user account structure from token"};
    case OwnerFailure::kLookupAccount:
      return {2, "ERROR:Not possible to get account name"};
    case OwnerFailure::kSizeQuery:
    case OwnerFailure::kNone:
      break;
  }
  return {0, nullptr};
}

}  // namespace

void TTavorin::CollectLoggedOnUsers() {
  std::vector<uint32_t> ids;
  if (!env_.processes.EnumProcesses(kProcessIdCapacity, ids)) return;
  LoggedOnUsers.clear();
  std::string name;
  for (uint32_t id : ids) {
    if (id == 0) continue;  // the idle process
    if (!GetProcessOwner(id, name)) continue;
    if (IndexOfName(LoggedOnUsers, name) < 0) LoggedOnUsers.push_back(name);
  }
}

bool TTavorin::GetProcessOwner(uint32_t process_id, std::string& name) {
  name.clear();
  ProcessOwner owner = env_.processes.QueryOwner(process_id);
  if (owner.failure == OwnerFailure::kNone) {
    name = std::move(owner.name);
    return true;
  }
  const OwnerMessage message = MessageFor(owner.failure);
  if (message.text != nullptr && GateOpen(message.gate)) LogLine(message.text);
  return false;
}

}  // namespace tavorin
