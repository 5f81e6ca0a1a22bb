#pragma once
// The service host as the native tests play it: a request queue that the test fills, the
// state reports and event-log lines it records, and a timer driver that only records.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/service/service_thread.h"
#include "platform/system/timer.h"

namespace tavorin::test {

struct StatusReport {
  ServiceState state;
  uint32_t accepted;
  uint32_t wait_hint;
  bool operator==(const StatusReport&) const = default;
};

class FakeServicePort : public ServiceThreadPort {
 public:
  std::deque<uint32_t> requests;
  std::vector<StatusReport> reports;
  std::vector<std::string> errors;  // the error events, in order
  /// Runs once, the first time the thread would wait on an empty queue: the moment to
  /// look at the running service or to queue the next request.
  std::function<void()> on_idle;

  bool NextRequest(bool wait, uint32_t& code) override {
    if (requests.empty() && wait && on_idle) std::exchange(on_idle, nullptr)();
    if (requests.empty()) {
      // A real thread would wait forever here.
      if (wait) ADD_FAILURE() << "the service thread waits on an empty queue";
      return false;
    }
    code = requests.front();
    requests.pop_front();
    return true;
  }
  void PostControl(uint32_t code) override { requests.push_back(code); }
  void ReportStatus(ServiceState state, uint32_t accepted, uint32_t wait_hint) override {
    reports.push_back({state, accepted, wait_hint});
  }
  void LogError(const std::string& text) override { errors.push_back(text); }

  std::vector<ServiceState> States() const {
    std::vector<ServiceState> states;
    for (const StatusReport& report : reports) states.push_back(report.state);
    return states;
  }
};

/// Records what the timer asks of the system; refuses a timer when told to.
class FakeTimerDriver : public TimerDriver {
 public:
  struct Call {
    bool enabled;
    uint32_t interval;
    bool operator==(const Call&) const = default;
  };
  std::vector<Call> calls;
  bool refuses = false;

  bool Apply(bool enabled, uint32_t interval) override {
    if (enabled && refuses) return false;
    calls.push_back({enabled, interval});
    return true;
  }
};

}  // namespace tavorin::test
