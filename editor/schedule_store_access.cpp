#include "editor/Unit1.h"

#include <memory>
#include <optional>

#include "common/day_string.h"
#include "common/schedule_store.h"
#include "platform/system/registry.h"

namespace tavorin {

// Each operation has a registry object of its own, released on every path, a RegistryError
// passing through included.

void TForm1::LoadUserSchedule(const std::string& account) {
  if (account.empty()) return;
  const std::unique_ptr<Registry> registry = env_.registry.Open(kKeyRead);
  const std::string key = store::AccountKey(account);
  if (!registry->KeyExists(key)) {
    ResetScheduleData();
    return;
  }
  if (!registry->OpenKeyReadOnly(key)) return;
  // The first missing day ends the load; a day of the wrong length keeps its row.
  for (int day = 1; day <= store::kDaysPerWeek; ++day) {
    const std::string name = store::DayValueName(day);
    if (!registry->ValueExists(name)) break;
    if (const std::optional<DaySlots> slots = DecodeDay(registry->ReadString(name))) {
      for (int slot = 0; slot < store::kSlotsPerDay; ++slot) Schedule[slot][day] = (*slots)[slot] ? 1 : 0;
    }
  }
  registry->CloseKey();
}

void TForm1::SaveUserSchedule(const std::string& account) {
  if (account.empty()) return;
  const std::unique_ptr<Registry> registry = env_.registry.Open(kKeyAllAccess);
  // A key that can be neither opened nor created gets nothing written, and nothing is shown.
  if (!registry->OpenKey(store::AccountKey(account), true)) return;
  for (int day = 1; day <= store::kDaysPerWeek; ++day) {
    DaySlots slots{};
    for (int slot = 0; slot < store::kSlotsPerDay; ++slot) slots[slot] = Schedule[slot][day] != 0;
    registry->WriteString(store::DayValueName(day), EncodeDay(slots));
  }
  registry->CloseKey();
}

void TForm1::RemoveUserSchedule(const std::string& account) {
  if (account.empty()) return;
  const std::unique_ptr<Registry> registry = env_.registry.Open(kKeyAllAccess);
  if (!registry->KeyExists(store::kRestrictionsKey)) return;
  const std::string key = store::AccountKey(account);
  if (!registry->OpenKey(key, false)) return;
  // Failed deletions are passed over: what can go, goes.
  for (const std::string& name : registry->GetValueNames()) registry->DeleteValue(name);
  registry->CloseKey();
  registry->DeleteKey(key);
}

}  // namespace tavorin
