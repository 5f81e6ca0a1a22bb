#include "service/Unit1.h"

#include <memory>
#include <utility>

#include "common/schedule_store.h"
#include "platform/system/path_text.h"
#include "platform/system/registry.h"
#include "service/log_gates.h"

namespace tavorin {

void TTavorin::LoadConfiguration() {
  // The object lives for this load only; a RegistryError ends the load here and passes on,
  // keeping what was set before it.
  std::unique_ptr<Registry> registry = env_.registry.Open(kKeyRead);
  ClearRestrictions();

  if (registry->KeyExists(store::kBaseKey)) {
    if (registry->OpenKeyReadOnly(store::kBaseKey) && registry->ValueExists(store::kDebugValue)) {
      DebugLevel = registry->ReadInteger(store::kDebugValue);
      registry->CloseKey();
    } else {
      DebugLevel = 1;
      if (GateOpen(1)) LogLine(std::string("ERROR:Unable to read debug level from ") + store::kBaseKey);
    }

    if (registry->OpenKeyReadOnly(store::kBaseKey) && registry->ValueExists(store::kPathValue)) {
      AppPath = registry->ReadString(store::kPathValue);
      if (!EndsInBackslash(AppPath)) AppPath += '\\';
      registry->CloseKey();
    } else {
      AppPath.clear();
      if (GateOpen(1)) {
        LogLine(std::string("ERROR:Unable to read application path from ") + store::kBaseKey);
      }
    }
  }

  if (registry->KeyExists(store::kRestrictionsKey)) {
    if (!registry->OpenKeyReadOnly(store::kRestrictionsKey)) {
      if (GateOpen(2)) LogLine("ERROR:Not possible to read restricted users ");
      return;
    }
    RestrictedUsers = registry->GetKeyNames();
    registry->CloseKey();

    for (const std::string& name : RestrictedUsers) {
      if (GateOpen(2)) LogLine("Reading times for user: " + name);
      std::vector<std::string> days;
      // An account key that does not open keeps its place, with no days.
      if (registry->OpenKeyReadOnly(store::AccountKey(name))) {
        for (int n = 1; registry->ValueExists(store::DayValueName(n)); ++n) {
          days.push_back(registry->ReadString(store::DayValueName(n)));
          if (GateOpen(2)) LogLine("Time " + std::to_string(n) + " : " + days.back());
        }
      }
      UserDays.push_back(std::move(days));
      registry->CloseKey();
    }
  }
}

void TTavorin::ClearRestrictions() {
  RestrictedUsers.clear();
  UserDays.clear();  // the day lists are held by value: clearing releases them
}

}  // namespace tavorin
