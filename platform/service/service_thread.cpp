/*
 * Runs a service thread over a module. It reports start pending, runs the start event, reports
 * running, runs execute, and then serves the requests still queued without waiting. Handle
 * dispatches control codes. Every module event goes through Attempt, which turns an exception into
 * an event-log entry and a false result.
 */
#include "platform/service/service_thread.h"

#include "platform/system/caught_exception.h"

namespace tavorin {

void ServiceThreadRunner::Run() {
  // Cleared on every way out, a failed state report's included: the runner goes soon after.
  struct Attachment {
    explicit Attachment(ServiceThreadRunner& runner) : module(runner.module_) { module.AttachServiceThread(&runner); }
    ~Attachment() { module.AttachServiceThread(nullptr); }
    ServiceModule& module;
  } attachment(*this);
  Report(ServiceState::kStartPending);
  bool started = true;
  // `started` begins true, so a ServiceStart that leaves it alone counts as started. A throw or a
  // false skips the running report and execute.
  if (Attempt("start", [&] { module_.ServiceStart(started); }) && started) {
    Report(ServiceState::kRunning);
    if (Attempt("execute", [this] { module_.ServiceExecute(); })) ProcessRequests(false);
  }
}

void ServiceThreadRunner::Report(ServiceState state) {
  state_ = state;
  const ServiceSettings& settings = module_.Settings();
  // A pending start accepts no controls; every other state, stopped included, reports the module's
  // set.
  const uint32_t accepted = state == ServiceState::kStartPending ? 0 : AcceptedControls(settings);
  port_.ReportStatus(state, accepted, settings.WaitHint);
}

void ServiceThreadRunner::ProcessRequests(bool wait) {
  // With `wait`, the loop also ends once a stop or shutdown has set terminated_. Without it, only
  // an empty queue ends the loop.
  uint32_t code = 0;
  while (!(wait && terminated_) && port_.NextRequest(wait, code)) Handle(code);
}

void ServiceThreadRunner::Handle(uint32_t code) {
  switch (code) {
    case kControlStop: {
      const ServiceState before = state_;
      Report(ServiceState::kStopPending);
      bool stopped = true;
      // A throwing stop counts as refused, so the state held before stop pending is reported
      // again, for example running.
      if (!Attempt("stop", [&] { module_.ServiceStop(stopped); })) stopped = false;
      if (stopped) {
        terminated_ = true;
      } else {
        Report(before);
      }
      break;
    }
    case kControlShutdown:
      Report(ServiceState::kStopPending);
      Attempt("shutdown", [this] { module_.ServiceShutdown(); });
      // Shutdown terminates the thread whether or not its event threw.
      terminated_ = true;
      break;
    case kControlInterrogate:
      Report(state_);
      break;
    default:
      break;
  }
}

bool ServiceThreadRunner::Attempt(const char* what, const std::function<void()>& event) {
  try {
    event();
    return true;
  } catch (...) {
    const CaughtException caught = DescribeCurrentException();
    try {
      port_.LogError(std::string("Service failed on ") + what + ": " + caught.message);
    } catch (...) {
      // The event log is the last resort: nothing is left to tell.
    }
    return false;
  }
}

}  // namespace tavorin
