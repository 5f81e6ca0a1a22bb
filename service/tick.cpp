// The periodic tick and the enforcement pass.

#include "service/Unit1.h"

#include <string>

#include "common/day_string.h"
#include "platform/system/clock.h"
#include "platform/system/name_compare.h"

namespace tavorin {
namespace {

constexpr int kPassEvery = 10;    // ticks of 2 s: every 20 s
constexpr int kReloadEvery = 60;  // every 2 min

// Monday 0 ... Sunday 6; the clock counts Sunday as 0.
int DayIndex(const LocalTime& t) { return (t.day_of_week + 6) % 7; }

int Slot(const LocalTime& t) { return t.hour * 2 + t.minute / 30; }

}  // namespace

void TTavorin::Timer1Timer() {
  // A registry error ends the tick here, before the count moves, so the next tick repeats
  // whatever was due. Its lines then wait for a later flush, as after a flush that failed,
  // under the same bound.
  try {
    CollectLoggedOnUsers();
    if (TickCount % kPassEvery == 0) EnforceRestrictions();
    if (TickCount % kReloadEvery == 0) {
      LoadConfiguration();
      TickCount = 0;
    }
  } catch (...) {
    KeepNewestWaitingLines();
    throw;
  }
  FlushLog();
  ++TickCount;
}

void TTavorin::EnforceRestrictions() {
  for (size_t i = 0; i < RestrictedUsers.size(); ++i) {
    const std::string& name = RestrictedUsers[i];
    const bool forbidden = IsRestrictedNow(name);
    bool owns_process = false;
    if (forbidden) {
      if (GateOpen(2)) LogLine("FILTER: found user with time restrictions:" + name);
      if (IndexOfName(LoggedOnUsers, name) >= 0) {
        if (GateOpen(1)) LogLine("FILTER: User logged in, invoking shutdown");
        owns_process = true;
      }
    }
    SetAccountBlocked(name, forbidden);
    if (owns_process) ShutdownComputer();
  }
}

bool TTavorin::IsRestrictedNow(const std::string& account) {
  const LocalTime now = env_.clock.Now();  // one reading: day and slot of the same moment
  const int day = DayIndex(now);
  const int slot = Slot(now);

  std::string rule;
  const int k = IndexOfName(RestrictedUsers, account);
  if (k >= 0 && static_cast<size_t>(k) < UserDays.size() && static_cast<size_t>(day) < UserDays[k].size()) {
    rule = UserDays[k][day];
  }
  // A half hour without a rule restricts nothing: a schedule read half-written while the
  // editor saves it must not power the computer off.
  const bool has_rule = static_cast<size_t>(slot) < rule.size();
  if (GateOpen(3)) {
    LogLine("Checking user:" + account);
    std::string check = "Time control check: day=" + std::to_string(day) + " position[" + std::to_string(slot) + "]=";
    if (has_rule) check += rule[slot];
    LogLine(check + " rule=" + rule);
  }
  return has_rule && ServiceForbids(rule[slot]);
}

}  // namespace tavorin
