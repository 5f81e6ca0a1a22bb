// The module's life cycle driven as the service host drives it: the order of its events and
// messages per debug level, the timer, the failures and the exclusion of ticks and stops.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "common/schedule_store.h"
#include "service/log_file.h"
#include "service/log_trim.h"
#include "tests/service_support/fake_environment.h"
#include "tests/service_support/fake_service_host.h"

namespace tavorin::test {
namespace {

const std::string kBase = store::kBaseKey;
// The messages logged at the levels that log the life cycle: the start and the stop inside the
// run, and the destroy after it.
const std::vector<std::string> kAllStarted = {"Service started", "Service stopped", "Service destroyed"};

/// The store as a run needs it: the level, the log folder and no restricted account.
void WriteStore(MemoryRegistry& registry, const TempDir& dir, int32_t level) {
  // A negative level is stored by its bit pattern, so -3 goes in as 4294967293; the level cases
  // check that it still logs like 3.
  registry.SetDword(kBase, store::kDebugValue, static_cast<uint32_t>(level));
  registry.SetString(kBase, store::kPathValue, dir.AsAppPath());
  registry.CreateKey(store::kRestrictionsKey);
}

/// The life-cycle messages among everything logged, in order.
std::vector<std::string> LifeCycleMessages(const TTavorin& module) {
  std::vector<std::string> messages;
  for (const std::string& message : LoggedMessages(module)) {
    // Because rfind starts from position 0, it matches only at the start, which makes this a
    // prefix test for "Service ".
    if (message.rfind("Service ", 0) == 0) messages.push_back(message);
  }
  return messages;
}

class LifecycleTest : public ServiceTest {
 protected:
  LifecycleTest() {
    auto driver = std::make_unique<FakeTimerDriver>();
    timer = driver.get();
    // The driver is moved into Timer1, so timer is a raw pointer that is valid only as long as
    // module is.
    module.Timer1.SetDriver(std::move(driver));
  }

  // The requests are queued before Run, which reads them from the port. Tests that must act in the
  // middle of a run push further requests from port.on_idle instead.
  void RunService(std::vector<uint32_t> requests) {
    port.requests.assign(requests.begin(), requests.end());
    runner.Run();
  }

  FakeTimerDriver* timer;  // owned by module.Timer1
  FakeServicePort port;
  ServiceThreadRunner runner{module, port};
};

struct LevelCase {
  int32_t level;
  std::vector<std::string> messages;  // after the stop and the destroy
};

void PrintTo(const LevelCase& c, std::ostream* out) { *out << "level " << c.level; }

class LifecycleLevelTest : public LifecycleTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LifecycleLevelTest, StopAndDestroyLogUnderGateThree) {
  WriteStore(fakes.registry, dir, GetParam().level);
  RunService({kControlStop});
  // Nothing is left buffered after the stop, so the messages compared are those already written.
  EXPECT_TRUE(module.LogLines.empty());
  module.ServiceDestroy();
  EXPECT_EQ(LifeCycleMessages(module), GetParam().messages);
  EXPECT_TRUE(port.errors.empty());
}

// Levels 3, 4 and -3 log all three life-cycle messages, while 2, 1, 0 and -2 log none of them.
INSTANTIATE_TEST_SUITE_P(Levels, LifecycleLevelTest,
                         ::testing::Values(LevelCase{3, kAllStarted}, LevelCase{4, kAllStarted},
                                           LevelCase{-3, kAllStarted}, LevelCase{2, {}}, LevelCase{1, {}},
                                           LevelCase{0, {}}, LevelCase{-2, {}}));

TEST_F(LifecycleTest, ConstructionLeavesTheTimerOffAtTwoSeconds) {
  EXPECT_FALSE(module.Timer1.Enabled());
  EXPECT_EQ(module.Timer1.Interval(), 2000u);
  // DebugLevel starts at 2, a level that the level cases show logs no life-cycle messages.
  EXPECT_EQ(module.DebugLevel, 2);
  EXPECT_EQ(module.TickCount, 0);
  EXPECT_EQ(module.Settings().Name, "Tavorin");
  EXPECT_EQ(module.Settings().DisplayName, "Tavorin");
  EXPECT_FALSE(module.Settings().AllowPause);
  EXPECT_EQ(module.Settings().WaitHint, 2000u);
}

TEST_F(LifecycleTest, TimerTicksOnlyWhileExecuteRuns) {
  WriteStore(fakes.registry, dir, 3);
  module.TickCount = 7;
  port.on_idle = [&] {
    EXPECT_EQ(module.TickCount, 0);  // reset by the start
    EXPECT_TRUE(module.Timer1.Enabled());
    module.Timer1.Tick();
    EXPECT_EQ(module.TickCount, 1);
    port.requests.push_back(kControlStop);
  };
  RunService({});
  EXPECT_FALSE(module.Timer1.Enabled());
  // The driver sees exactly one enable and one disable, both at the 2000 interval.
  EXPECT_EQ(timer->calls, (std::vector<FakeTimerDriver::Call>{{true, 2000}, {false, 2000}}));
  module.Timer1.Tick();  // a tick that was due as the timer went off does nothing
  EXPECT_EQ(module.TickCount, 1);
}

TEST_F(LifecycleTest, ShutdownRunsInsteadOfStopAndKeepsTheLists) {
  WriteStore(fakes.registry, dir, 3);
  // The 48 '0' characters make one day's value for Ann. After the shutdown she is still in the
  // lists, and only ServiceDestroy empties them.
  fakes.registry.SetString(store::AccountKey("Ann"), store::DayValueName(1), std::string(48, '0'));
  RunService({kControlShutdown});
  EXPECT_EQ(module.RestrictedUsers, std::vector<std::string>{"Ann"});
  EXPECT_EQ(module.UserDays.size(), 1u);
  module.ServiceDestroy();
  EXPECT_EQ(LifeCycleMessages(module),
            (std::vector<std::string>{"Service started", "Service shutdown", "Service destroyed"}));
  EXPECT_TRUE(module.LogLines.empty());
  EXPECT_TRUE(module.RestrictedUsers.empty());
  EXPECT_TRUE(module.UserDays.empty());
  EXPECT_TRUE(module.LoggedOnUsers.empty());
}

TEST_F(LifecycleTest, AtLevelZeroStopDropsTheBufferAndShutdownKeepsIt) {
  // Each pass rewrites the store and gets a fresh port and runner, and the buffer is cleared at
  // its end.
  for (uint32_t request : {kControlStop, kControlShutdown}) {
    WriteStore(fakes.registry, dir, 0);
    FakeServicePort run_port;  // a run of the program serves one start
    ServiceThreadRunner run{module, run_port};
    run_port.on_idle = [&] {
      module.LogLine("pending");
      run_port.requests.push_back(request);
    };
    run.Run();
    // At level 0 the stop drops the buffered line while the shutdown keeps it, and neither one
    // writes the log file.
    EXPECT_EQ(module.LogLines.size(), request == kControlStop ? 0u : 1u) << request;
    EXPECT_FALSE(std::filesystem::exists(module.AppPath + kLogFileName)) << request;
    module.LogLines.clear();
  }
}

TEST_F(LifecycleTest, StopCutsTheLogBack) {
  WriteStore(fakes.registry, dir, 3);
  module.LoadConfiguration();
  const std::string path = module.AppPath + kLogFileName;
  // Each old line is 8 + 90 + 2 = 100 bytes, so the old part that is kept must be a multiple of
  // 100.
  const std::string old_line = "[ old ] " + std::string(90, 'x') + "\r\n";
  std::string big;
  while (big.size() < kLogSizeLimit + 4096) big += old_line;
  WriteFileBytes(path, big);
  RunService({kControlStop});
  // The cut comes after the stop's own lines: the newest whole lines that fit the limit.
  const std::string after = ReadFileBytes(path);
  const std::string stop_lines = "[ 12/14/2026 9:05:07 AM ] Service started\r\n[ 12/14/2026 9:05:07 AM ] Service stopped\r\n";
  ASSERT_TRUE(after.ends_with(stop_lines)) << after.substr(after.size() - std::min<size_t>(after.size(), 200));
  const size_t old_kept = after.size() - stop_lines.size();
  EXPECT_EQ(old_kept % old_line.size(), 0u) << "whole lines";
  EXPECT_TRUE(big.ends_with(after.substr(0, old_kept)));
  EXPECT_LE(after.size(), static_cast<size_t>(kLogSizeLimit));
  EXPECT_GT(after.size() + old_line.size(), static_cast<size_t>(kLogSizeLimit)) << "the next older line would not fit";
}

TEST_F(LifecycleTest, TheStartsLinesOfMoreAccountsThanTheBufferBoundAllReachTheLog) {
  // Each account logs 8 lines at the start, before the first tick's flush.
  WriteStore(fakes.registry, dir, 3);
  // kMaxWaitingLogLines / 8 accounts would fill the buffer; 50 more make the start's lines
  // overflow it, and the test checks that none are lost.
  const int accounts = static_cast<int>(TTavorin::kMaxWaitingLogLines) / 8 + 50;
  std::vector<std::string> start_messages;
  for (int n = 0; n < accounts; ++n) {
    // Names are padded to four digits, as in u0007 and u0123, so their text order matches n.
    const std::string name = "u" + std::string(n < 10 ? "000" : n < 100 ? "00" : n < 1000 ? "0" : "") + std::to_string(n);
    start_messages.push_back("Reading times for user: " + name);
    for (int day = 1; day <= 7; ++day) {
      fakes.registry.SetString(store::AccountKey(name), store::DayValueName(day), std::string(48, '0'));
      start_messages.push_back("Time " + std::to_string(day) + " : " + std::string(48, '0'));
    }
  }
  start_messages.push_back("Service started");
  std::vector<std::string> after_first_tick;  // the stop's cut-back would take the oldest lines
  port.on_idle = [&] {
    module.Timer1.Tick();
    EXPECT_TRUE(module.LogLines.empty()) << "the tick's flush wrote them";
    after_first_tick = LoggedMessages();
    port.requests.push_back(kControlStop);
  };
  RunService({});
  ASSERT_GT(after_first_tick.size(), start_messages.size());
  EXPECT_TRUE(std::equal(start_messages.begin(), start_messages.end(), after_first_tick.begin()))
      << "the log begins with: " << after_first_tick.front();
}

TEST_F(LifecycleTest, WrongTypeOfDebugFailsTheStartBeforeTheTimer) {
  // Debug is stored as a string rather than a DWORD. The start fails, the timer driver is never
  // called, and start pending is the only state reported.
  fakes.registry.SetString(kBase, store::kDebugValue, "3");
  RunService({kControlStop});
  EXPECT_EQ(port.errors, std::vector<std::string>{"Service failed on start: Invalid data type for 'Debug'"});
  EXPECT_TRUE(timer->calls.empty());
  EXPECT_EQ(port.States(), std::vector<ServiceState>{ServiceState::kStartPending});
}

TEST_F(LifecycleTest, RefusedTimerFailsTheExecute) {
  WriteStore(fakes.registry, dir, 3);
  // The fake driver refuses to enable. The start itself succeeds, so the failure is reported for
  // execute and the timer is left off.
  timer->refuses = true;
  RunService({kControlStop});
  EXPECT_EQ(port.errors, std::vector<std::string>{"Service failed on execute: Not enough timers available"});
  EXPECT_FALSE(module.Timer1.Enabled());
}

TEST_F(LifecycleTest, ControlHandlerHandsTheCodeToTheModuleInTavorin) {
  WriteStore(fakes.registry, dir, 3);
  EXPECT_EQ(module.GetControlHandler(), &TTavorin::ControlHandler);
  Tavorin = nullptr;
  TTavorin::ControlHandler(kControlStop);  // no module in Tavorin: nothing happens
  Tavorin = &module;
  // The stop arrives through the static handler, which passes it to the module that Tavorin points
  // at.
  port.on_idle = [] { TTavorin::ControlHandler(kControlStop); };
  RunService({});
  // Reset so that later tests do not find a pointer to this test's module.
  Tavorin = nullptr;
  EXPECT_EQ(port.States().back(), ServiceState::kStopPending);
  const std::vector<std::string> messages = LoggedMessages();
  EXPECT_NE(std::find(messages.begin(), messages.end(), "Service stopped"), messages.end());
}

/// A process list that holds the tick inside it until the test lets it go.
class HeldProcesses : public FakeProcesses {
 public:
  std::promise<void> entered;
  std::promise<void> release;

  // Only the first call blocks: it signals entered and then waits on release, while later calls go
  // straight to the fake list.
  bool EnumProcesses(size_t capacity, std::vector<uint32_t>& out) override {
    if (!held_) {
      held_ = true;
      entered.set_value();
      release.get_future().wait();
    }
    return FakeProcesses::EnumProcesses(capacity, out);
  }

 private:
  bool held_ = false;
};

TEST_F(LifecycleTest, StopRequestDuringATickIsServedAfterTheTick) {
  HeldProcesses processes;
  // A module of its own, built on the held process list, is used in place of the fixture's module.
  ServiceEnvironment env{fakes.registry, fakes.clock,    fakes.locale, fakes.files,
                         processes,      fakes.accounts, fakes.power};
  TTavorin held{env};
  WriteStore(fakes.registry, dir, 3);
  held.LoadConfiguration();
  held.RestrictedUsers = {"Ann"};
  held.UserDays = {std::vector<std::string>(7, std::string(48, '0'))};
  held.Timer1.SetEnabled(true);

  // The tick runs on its own thread and stops inside EnumProcesses. The stop is sent only after
  // entered shows that the tick has begun.
  std::thread main_thread([&] { held.Timer1.Tick(); });
  processes.entered.get_future().wait();
  std::atomic<bool> stop_returned{false};
  FakeServicePort held_port;
  ServiceThreadRunner held_runner{held, held_port};
  // The stop is served on a second thread, so the test can see it block while the tick is held.
  std::thread service_thread([&] {
    held_port.requests = {kControlStop};
    held_runner.ProcessRequests(false);
    stop_returned = true;
  });
  // Time enough for a stop that did not wait to have run through.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  // The stop has not returned while the tick is held, so it is waiting for the tick.
  EXPECT_FALSE(stop_returned.load());
  processes.release.set_value();
  main_thread.join();
  service_thread.join();

  const std::vector<std::string> messages = test::LoggedMessages(held);
  const auto checked = std::find(messages.begin(), messages.end(), "Checking user:Ann");
  const auto stopped = std::find(messages.begin(), messages.end(), "Service stopped");
  ASSERT_NE(checked, messages.end());
  ASSERT_NE(stopped, messages.end());
  // The tick's check of Ann is logged before the stop's message, which shows the stop was served
  // after the tick.
  EXPECT_LT(checked, stopped);
  // The stop reported only stop pending.
  EXPECT_EQ(held_port.States(), std::vector<ServiceState>{ServiceState::kStopPending});
}

}  // namespace
}  // namespace tavorin::test
