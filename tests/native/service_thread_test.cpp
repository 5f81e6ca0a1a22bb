// The service thread's run against a fake host: the order of events and state reports, and
// what each event's failure leads to.

#include "platform/service/service_thread.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/service_support/fake_service_host.h"

namespace tavorin::test {
namespace {

// Every Running report and the stop-pending report after it expect exactly these two accept flags.
// A module built with default settings therefore offers no pause and keeps stop; the last test
// shows AcceptedControls giving the same 0x5 for default settings.
constexpr uint32_t kRunningAccepts = kAcceptStop | kAcceptShutdown;  // 0x5

/// A module that records its events and fails those it is told to fail.
class ScriptedModule : public ServiceModule {
 public:
  // The base class is built from a static helper, because no member of this class exists yet when
  // the base initializer runs.
  ScriptedModule() : ServiceModule(Settings()) {}

  std::vector<std::string> events;
  std::string fails;         // the event that throws, once
  // When set, ServiceStart refuses through its out parameter instead of throwing, and the runner
  // then ends without reporting an error.
  bool refuses_start = false;

  // Record runs first, so a scripted throw leaves `started` as it came. The incoming value must
  // mean started, since every test that leaves it alone goes on to execute.
  void ServiceStart(bool& started) override {
    Record("start");
    if (refuses_start) started = false;
  }
  // ProcessRequests serves the queued codes from inside execute and returns once a stop or
  // shutdown has been handled. That is why "execute ends" comes right after that event in the
  // expected lists, and why codes still queued behind it are left to the runner.
  void ServiceExecute() override {
    Record("execute");
    ServiceThreadOf().ProcessRequests(true);
    events.push_back("execute ends");
  }
  // The out parameter is left alone, so the stop is accepted and the ProcessRequests loop in
  // ServiceExecute returns.
  void ServiceStop(bool&) override { Record("stop"); }
  void ServiceShutdown() override { Record("shutdown"); }
  ControlHandlerFunction GetControlHandler() override { return nullptr; }
  using ServiceModule::ServiceThreadOf;

 private:
  // Only the two names are set; every other setting keeps its default, which AcceptedControls
  // turns into kRunningAccepts.
  static ServiceSettings Settings() {
    ServiceSettings settings;
    settings.Name = "Scripted";
    settings.DisplayName = "Scripted";
    return settings;
  }
  // The event is appended before any throw, so a failing event still shows in the list. Clearing
  // `fails` before throwing makes only the first matching call fail, which lets a second stop
  // succeed.
  void Record(const std::string& event) {
    events.push_back(event);
    if (fails == event) {
      fails.clear();
      throw std::runtime_error(event + " broke");
    }
  }
};

// The runner holds the module and the port, so both are declared before it and are built first.
class ServiceThreadTest : public ::testing::Test {
 protected:
  // Control codes are plain numbers, so a code the service does not know, such as 200, can be
  // queued too.
  void Run(std::vector<uint32_t> requests) {
    port.requests.assign(requests.begin(), requests.end());
    runner.Run();
  }

  ScriptedModule module;
  FakeServicePort port;
  ServiceThreadRunner runner{module, port};
};

TEST_F(ServiceThreadTest, ServesRequestsInOrderUntilStop) {
  // Only the interrogate adds a report, a second Running one. The unknown code 200 and the pause,
  // which default settings do not accept, give neither a report nor a module event.
  Run({kControlInterrogate, 200, kControlPause, kControlStop});
  EXPECT_EQ(module.events, (std::vector<std::string>{"start", "execute", "stop", "execute ends"}));
  // The start-pending report carries no accepted controls. Every report carries the same third
  // field of 2000.
  EXPECT_EQ(port.reports, (std::vector<StatusReport>{
                              {ServiceState::kStartPending, 0, 2000},
                              {ServiceState::kRunning, kRunningAccepts, 2000},
                              {ServiceState::kRunning, kRunningAccepts, 2000},  // the interrogation
                              {ServiceState::kStopPending, kRunningAccepts, 2000},
                          }));
  EXPECT_TRUE(port.errors.empty());
}

TEST_F(ServiceThreadTest, ShutdownRunsInsteadOfStop) {
  // Shutdown takes ServiceStop's place but otherwise ends the same way: execute returns, and the
  // last state reported is stop pending.
  Run({kControlShutdown});
  EXPECT_EQ(module.events, (std::vector<std::string>{"start", "execute", "shutdown", "execute ends"}));
  EXPECT_EQ(port.States().back(), ServiceState::kStopPending);
}

TEST_F(ServiceThreadTest, RequestsQueuedBehindTheStopAreServedWithoutWaiting) {
  // The first stop ends execute. The runner then serves the interrogate and the second stop
  // without waiting: the interrogate reports stop pending, and the second stop calls ServiceStop
  // again, until the port's queue is empty.
  Run({kControlStop, kControlInterrogate, kControlStop});
  EXPECT_EQ(module.events, (std::vector<std::string>{"start", "execute", "stop", "execute ends", "stop"}));
  EXPECT_EQ(port.States(), (std::vector<ServiceState>{ServiceState::kStartPending, ServiceState::kRunning,
                                                      ServiceState::kStopPending, ServiceState::kStopPending,
                                                      ServiceState::kStopPending}));
  EXPECT_TRUE(port.requests.empty());
}

TEST_F(ServiceThreadTest, FailedStopReturnsToRunningAndALaterStopEnds) {
  // The throwing stop is reported as an error naming the event and its message, and the state goes
  // back to Running. The queue then goes on; the second stop succeeds because `fails` was cleared
  // by the first.
  module.fails = "stop";
  Run({kControlStop, kControlStop});
  EXPECT_EQ(module.events, (std::vector<std::string>{"start", "execute", "stop", "stop", "execute ends"}));
  EXPECT_EQ(port.errors, std::vector<std::string>{"Service failed on stop: stop broke"});
  EXPECT_EQ(port.States(), (std::vector<ServiceState>{ServiceState::kStartPending, ServiceState::kRunning,
                                                      ServiceState::kStopPending, ServiceState::kRunning,
                                                      ServiceState::kStopPending}));
}

TEST_F(ServiceThreadTest, FailedShutdownEndsTheServiceAllTheSame) {
  // Unlike a throwing stop, a throwing shutdown still ends execute.
  module.fails = "shutdown";
  Run({kControlShutdown});
  EXPECT_EQ(module.events, (std::vector<std::string>{"start", "execute", "shutdown", "execute ends"}));
  EXPECT_EQ(port.errors, std::vector<std::string>{"Service failed on shutdown: shutdown broke"});
}

TEST_F(ServiceThreadTest, FailedStartNeverRunsExecute) {
  // The run ends after the start-pending report, so execute, the Running report and the queued
  // stop are never reached.
  module.fails = "start";
  Run({kControlStop});
  EXPECT_EQ(module.events, std::vector<std::string>{"start"});
  EXPECT_EQ(port.errors, std::vector<std::string>{"Service failed on start: start broke"});
  EXPECT_EQ(port.States(), std::vector<ServiceState>{ServiceState::kStartPending});
}

TEST_F(ServiceThreadTest, RefusedStartEndsQuietly) {
  module.refuses_start = true;
  Run({});
  EXPECT_EQ(module.events, std::vector<std::string>{"start"});
  EXPECT_TRUE(port.errors.empty());
}

TEST_F(ServiceThreadTest, FailedExecuteEndsWithoutServingTheQueue) {
  // The throw leaves execute before ProcessRequests, so the queued stop is never served and
  // "execute ends" is never recorded.
  module.fails = "execute";
  Run({kControlStop});
  EXPECT_EQ(module.events, (std::vector<std::string>{"start", "execute"}));
  EXPECT_EQ(port.errors, std::vector<std::string>{"Service failed on execute: execute broke"});
}

TEST_F(ServiceThreadTest, ControlCodesReachTheQueueOnlyWhileTheThreadRuns) {
  // Controller posts to a queue only while Run is in progress. Before and after, the code is
  // dropped and ServiceThreadOf throws logic_error.
  module.Controller(kControlStop);  // no thread yet: dropped
  EXPECT_TRUE(port.requests.empty());
  // The queue starts empty, so this stop, posted from the port's idle hook while the thread runs,
  // is the only thing that ends the run.
  port.on_idle = [&] { module.Controller(kControlStop); };
  runner.Run();
  EXPECT_EQ(module.events, (std::vector<std::string>{"start", "execute", "stop", "execute ends"}));
  module.Controller(kControlStop);  // the thread has ended: dropped
  EXPECT_TRUE(port.requests.empty());
  EXPECT_THROW(module.ServiceThreadOf(), std::logic_error);
}

// Run throws when the Running report fails. The thread must be unregistered on that path too, or
// the later Controller call would reach a queue that is no longer served.
TEST(ServiceThreadRunnerTest, ARunThatThrowsLeavesNoThreadToPostTo) {
  struct FailingPort : FakeServicePort {
    void ReportStatus(ServiceState state, uint32_t, uint32_t) override {
      // Only the Running report is refused, so the start-pending report goes through and the
      // failure comes after the service has started.
      if (state == ServiceState::kRunning) throw std::runtime_error("status refused");
    }
  };
  ScriptedModule module;
  FailingPort port;
  ServiceThreadRunner runner(module, port);
  EXPECT_THROW(runner.Run(), std::runtime_error);
  module.Controller(kControlStop);
  EXPECT_TRUE(port.requests.empty());
  EXPECT_THROW(module.ServiceThreadOf(), std::logic_error);
}

// Defaults give 0x5, the same as kRunningAccepts. AllowPause adds 0x2, giving 0x7, and clearing
// AllowStop then takes away 0x1, giving 0x6.
TEST(ServiceSettingsTest, AcceptedControlsFollowTheSettings) {
  ServiceSettings settings;
  EXPECT_EQ(AcceptedControls(settings), 0x5u);
  settings.AllowPause = true;
  EXPECT_EQ(AcceptedControls(settings), 0x7u);
  settings.AllowStop = false;
  EXPECT_EQ(AcceptedControls(settings), 0x6u);
}

}  // namespace
}  // namespace tavorin::test
