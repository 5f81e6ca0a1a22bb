/*
 * Tests the service module's timer tick against faked system interfaces: which accounts get their
 * logon hours set, when a power-off is requested, and what is logged. A tick collects the owners
 * of running processes, sometimes runs the restriction pass, and sometimes reloads settings from
 * the registry store. The fixture starts at debug level 3 on a Monday at 09:05. Its helpers put
 * accounts and rules into the module directly, give processes owners, or fill the store that a
 * reload reads. A rule holds one character per half-hour slot of a day, and only '0' allows.
 */
#include <gtest/gtest.h>

#include "common/schedule_store.h"
#include "tests/service_support/fake_environment.h"

namespace tavorin::test {
namespace {

// 48 slots cover a day: the slot for 23:59 is 47.
const std::string kAllowed(48, '0');
const std::string kForbidden(48, '1');
// All-zero hours is what a forbidden account receives; Unblocked() sets every byte to 0xFF for an
// allowed account.
const LogonHours kBlocked{};
LogonHours Unblocked() {
  LogonHours hours;
  hours.fill(0xFF);
  return hours;
}

// The date fields are fixed; only the weekday (0 is Sunday) and the time of day matter to the
// checks.
LocalTime At(int day_of_week, int hour, int minute) { return LocalTime{2026, 12, 14, day_of_week, hour, minute, 0, 0}; }

class TickTest : public ServiceTest {
 protected:
  TickTest() {
    module.DebugLevel = 3;
    fakes.clock.now = At(1, 9, 5);  // a Monday
  }

  /// An account with the same rule on every day.
  void Restrict(const std::string& name, const std::string& rule) {
    module.RestrictedUsers.push_back(name);
    module.UserDays.push_back(std::vector<std::string>(7, rule));
  }

  void OwnsProcess(uint32_t id, const std::string& name) {
    fakes.processes.ids.push_back(id);
    fakes.processes.owners[id] = ProcessOwner{OwnerFailure::kNone, name};
  }

  /// The store that a reload reads: one account, allowed always.
  void StoreHolds(const std::string& name) {
    fakes.registry.SetDword(store::kBaseKey, store::kDebugValue, 3);
    fakes.registry.SetString(store::kBaseKey, store::kPathValue, dir.AsAppPath());
    for (int day = 1; day <= 7; ++day) fakes.registry.SetString(store::AccountKey(name), store::DayValueName(day), kAllowed);
  }

  // Lists every logon-hours call in order, whether it blocked or unblocked the account.
  std::vector<std::u16string> BlockedNames() const {
    std::vector<std::u16string> names;
    for (const auto& call : fakes.accounts.calls) names.push_back(call.account);
    return names;
  }

  int PowerOffs() const { return static_cast<int>(std::count(fakes.power.events.begin(), fakes.power.events.end(), "poweroff")); }
};

TEST_F(TickTest, CountDecidesWhatRunsAndThePassComesBeforeTheReload) {
  struct Row {
    int32_t count_at_entry;  // tick n has count n - 1 until the first reload resets it
    bool pass, reload;
    int32_t count_after;
  };
  // The pass runs when the count is a multiple of 10, and the reload when it is a multiple of 60.
  // A reload leaves the count at 1, so 60 gives 1, not 61, while 10 gives 11.
  const Row rows[] = {
      {0, true, true, 1},      // 1st tick
      {1, false, false, 2},    // 2nd
      {9, false, false, 10},   // 10th
      {10, true, false, 11},   // 11th
      {59, false, false, 60},  // 60th
      {60, true, true, 1},     // 61st
      {1, false, false, 2},    // 62nd
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.count_at_entry);
    // Each row gets a new module, fakes and log folder, so calls and flushed lines from one row
    // never reach the next.
    ModuleOnFakes fresh;
    FakeEnvironment& env = fresh.fakes;
    TTavorin& tick_module = fresh.module;
    tick_module.DebugLevel = 1;
    tick_module.RestrictedUsers = {"old"};
    tick_module.UserDays = {std::vector<std::string>(7, kAllowed)};
    env.registry.SetDword(store::kBaseKey, store::kDebugValue, 1);
    env.registry.SetString(store::kBaseKey, store::kPathValue, fresh.dir.AsAppPath());
    // The store holds a different account than the module, so the reload's effect shows as
    // RestrictedUsers switching from old to new.
    env.registry.SetString(store::AccountKey("new"), "Time1", kAllowed);
    env.processes.ids = {4};
    env.processes.owners[4] = ProcessOwner{OwnerFailure::kNone, "someone"};
    tick_module.LogLine("pending");
    tick_module.TickCount = row.count_at_entry;

    tick_module.Timer1Timer();

    // Owner collection happens once per tick even on rows with neither a pass nor a reload.
    EXPECT_EQ(env.processes.queried.size(), 1u) << "owners are collected on every tick";
    ASSERT_EQ(env.accounts.calls.size(), row.pass ? 1u : 0u);
    if (row.pass) {
      EXPECT_EQ(env.accounts.calls[0].account, u"old") << "the pass uses the settings from before the reload";
    }
    EXPECT_EQ(tick_module.RestrictedUsers, (row.reload ? std::vector<std::string>{"new"} : std::vector<std::string>{"old"}));
    EXPECT_EQ(tick_module.TickCount, row.count_after);
    EXPECT_TRUE(tick_module.LogLines.empty()) << "every tick flushes";
  }
}

TEST_F(TickTest, FailedReloadEndsTheTickAndTheNextTickRepeatsPassAndReload) {
  module.RestrictedUsers = {"anna"};
  module.UserDays = {std::vector<std::string>(7, kAllowed)};
  StoreHolds("anna");
  // The wrong type makes the reload throw after the pass has already run.
  fakes.registry.SetDword(store::AccountKey("bob"), "Time1", 1);  // a day of the wrong type

  // The exception leaves the count at 0, so the next tick again takes the pass-and-reload branch.
  EXPECT_THROW(module.Timer1Timer(), RegistryError);
  EXPECT_EQ(module.TickCount, 0);
  EXPECT_FALSE(module.LogLines.empty()) << "the flush was skipped with the rest of the tick";
  EXPECT_EQ(BlockedNames(), (std::vector<std::u16string>{u"anna"}));

  // The failed load kept both names but only anna's days: bob counts as having no rule.
  EXPECT_THROW(module.Timer1Timer(), RegistryError);
  EXPECT_EQ(BlockedNames(), (std::vector<std::u16string>{u"anna", u"anna", u"bob"})) << "the pass ran again";
  // bob has no day rules, so he is treated as allowed and gets the all-0xFF hours.
  EXPECT_EQ(fakes.accounts.calls.back().hours, Unblocked());
  EXPECT_EQ(module.TickCount, 0);

  fakes.registry.SetString(store::AccountKey("bob"), "Time1", kAllowed);
  module.Timer1Timer();
  // The third tick adds calls for anna and bob, making five in all, and its reload succeeds even
  // though bob stores only Time1.
  EXPECT_EQ(fakes.accounts.calls.size(), 5u);
  EXPECT_EQ(module.TickCount, 1) << "the reload succeeded and reset the count";
  EXPECT_TRUE(module.LogLines.empty());
}

TEST_F(TickTest, SlotAndDayComeFromOneReadingOfTheClock) {
  struct Row {
    LocalTime now;
    int day, slot;
  };
  // Day is (weekday + 6) % 7, so Monday is 0 and Sunday is 6. Slot is hour * 2 + minute / 30; for
  // example, 08:45 gives 8 * 2 + 1 = 17.
  const Row rows[] = {
      {At(1, 0, 10), 0, 0},    // Monday 00:10: first character of Time1
      {At(0, 23, 59), 6, 47},  // Sunday 23:59: last character of Time7
      {At(3, 14, 29), 2, 28},
      {At(3, 14, 30), 2, 29},
      {At(6, 8, 45), 5, 17},
  };
  for (const Row& row : rows) {
    module.LogLines.clear();
    module.RestrictedUsers = {"anna"};
    module.UserDays = {{}};
    for (int day = 0; day < 7; ++day) {
      std::string rule = kAllowed;
      // Only one slot in the week forbids, so a true result proves that both the day and the slot
      // were computed correctly.
      if (day == row.day) rule[row.slot] = 'X';  // forbidden only at the expected place
      module.UserDays[0].push_back(rule);
    }
    fakes.clock.now = row.now;
    EXPECT_TRUE(module.IsRestrictedNow("anna")) << row.day << " " << row.slot;
    const std::vector<std::string> messages = LoggedMessages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], "Checking user:anna");
    EXPECT_EQ(messages[1], "Time control check: day=" + std::to_string(row.day) + " position[" +
                               std::to_string(row.slot) + "]=X rule=" + module.UserDays[0][row.day]);
  }
}

TEST_F(TickTest, OnlyZeroAllows) {
  // Space and DEL are included to show that any character other than '0' forbids.
  for (char c : {'0', '1', 'X', ' ', '\x7f'}) {
    module.RestrictedUsers = {"anna"};
    module.UserDays = {std::vector<std::string>(7, std::string(48, c))};
    EXPECT_EQ(module.IsRestrictedNow("anna"), c != '0') << int(c);
  }
}

TEST_F(TickTest, MissingOrShortRuleAllowsAndStillLogsTheCheck) {
  // 02:40 gives slot 2 * 2 + 40 / 30 = 5.
  fakes.clock.now = At(3, 2, 40);  // Wednesday, day 2, slot 5
  struct Row {
    const char* what;
    std::vector<std::vector<std::string>> user_days;
    std::string rule_shown;
  };
  const Row rows[] = {
      {"no day list", {}, ""},
      {"empty day list", {{}}, ""},
      {"list shorter than the day", {{kForbidden, kForbidden}}, ""},
      {"rule shorter than the slot", {std::vector<std::string>(7, "11111")}, "11111"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    module.LogLines.clear();
    module.RestrictedUsers = {"anna"};
    module.UserDays = row.user_days;
    OwnsProcess(10, "anna");
    EXPECT_FALSE(module.IsRestrictedNow("anna"));
    // With no character at the slot, the position shows as empty. The rule shown is the stored one
    // when the day exists, and empty otherwise.
    EXPECT_EQ(LoggedMessages().back(), "Time control check: day=2 position[5]= rule=" + row.rule_shown);
  }
  module.LogLines.clear();
  // After the four rows, anna owns process 10 and her last rule is too short, so the pass unblocks
  // her and requests no power-off.
  module.CollectLoggedOnUsers();
  module.EnforceRestrictions();
  EXPECT_EQ(fakes.accounts.calls.back().hours, Unblocked());
  EXPECT_EQ(PowerOffs(), 0);
}

TEST_F(TickTest, ForbiddenOwnerMatchesWithoutRegardToCaseAndPowersOff) {
  Restrict("Anna", kForbidden);
  // Matching ignores case, so the owner "ANNA" matches the restricted account "Anna".
  OwnsProcess(8, "ANNA");
  module.CollectLoggedOnUsers();
  module.EnforceRestrictions();
  ASSERT_EQ(fakes.accounts.calls.size(), 1u);
  EXPECT_EQ(fakes.accounts.calls[0].hours, kBlocked);
  EXPECT_EQ(PowerOffs(), 1);
}

TEST_F(TickTest, PassGoesOnAfterAPowerOffRequestInListOrder) {
  Restrict("anna", kForbidden);
  Restrict("carl", kAllowed);
  Restrict("bob", kForbidden);
  // dora is still blocked although she owns nothing; only the forbidden owners anna and bob lead
  // to power-offs, which makes two.
  Restrict("dora", kForbidden);  // owns nothing
  OwnsProcess(8, "bob");
  OwnsProcess(9, "anna");
  module.CollectLoggedOnUsers();
  module.EnforceRestrictions();
  // Calls follow the order of RestrictedUsers, not the order of process ids, and the pass carries
  // on after the first power-off request.
  EXPECT_EQ(BlockedNames(), (std::vector<std::u16string>{u"anna", u"carl", u"bob", u"dora"}));
  EXPECT_EQ(fakes.accounts.calls[1].hours, Unblocked());
  EXPECT_EQ(fakes.accounts.calls[3].hours, kBlocked);
  EXPECT_EQ(PowerOffs(), 2);
}

TEST_F(TickTest, LinesOfOneAccountAtLevelThree) {
  // Monday 09:05 gives day 0 and slot 18.
  const std::string check = "Time control check: day=0 position[18]=";
  struct Row {
    const char* what;
    std::string rule;
    bool owns;
    std::vector<std::string> lines;
  };
  const Row rows[] = {
      {"forbidden, owns a process", kForbidden, true,
       {"Checking user:anna", check + "1 rule=" + kForbidden, "FILTER: found user with time restrictions:anna",
        "FILTER: User logged in, invoking shutdown", "User account successfully blocked: anna", "Shutting down computer"}},
      {"forbidden, owns none", kForbidden, false,
       {"Checking user:anna", check + "1 rule=" + kForbidden, "FILTER: found user with time restrictions:anna",
        "User account successfully blocked: anna"}},
      {"allowed, owns a process", kAllowed, true,
       {"Checking user:anna", check + "0 rule=" + kAllowed, "User account successfully unblocked: anna"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    ModuleOnFakes fresh;
    TTavorin& pass_module = fresh.module;
    pass_module.DebugLevel = 3;
    fresh.fakes.clock.now = At(1, 9, 5);
    pass_module.RestrictedUsers = {"anna"};
    pass_module.UserDays = {std::vector<std::string>(7, row.rule)};
    // Owners are set directly, without collecting them, so only the pass writes log lines.
    if (row.owns) pass_module.LoggedOnUsers = {"anna"};
    pass_module.EnforceRestrictions();
    EXPECT_EQ(fresh.LoggedMessages(), row.lines);
  }
}

TEST_F(TickTest, LevelOneLogsOnlyTheShutdownDecision) {
  module.DebugLevel = 1;
  Restrict("anna", kForbidden);
  Restrict("carl", kAllowed);
  module.LoggedOnUsers = {"anna"};
  module.EnforceRestrictions();
  // At level 1, neither the per-account check lines nor the block and unblock lines appear.
  EXPECT_EQ(LoggedMessages(), (std::vector<std::string>{"FILTER: User logged in, invoking shutdown"}));
  EXPECT_EQ(PowerOffs(), 1);
}

TEST_F(TickTest, EmptyListPassDoesNothing) {
  module.EnforceRestrictions();
  EXPECT_TRUE(LoggedMessages().empty());
  EXPECT_TRUE(fakes.accounts.calls.empty());
}

}  // namespace
}  // namespace tavorin::test
