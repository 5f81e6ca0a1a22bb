#pragma once
// The service thread's run, portable: start, running, execute, then the requests still
// queued; each control request handled in order of arrival, each event's failure written
// to the event log with its consequence. The system part is behind ServiceThreadPort.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/service/service_module.h"

namespace tavorin {

/// What the service thread needs of the system.
class ServiceThreadPort {
 public:
  virtual ~ServiceThreadPort() = default;
  /// Takes the next control code off the thread's queue, waiting for one when `wait`;
  /// false when there is none (not waiting) or the queue cannot be read.
  virtual bool NextRequest(bool wait, uint32_t& code) = 0;
  /// Puts a control code on the thread's queue and returns at once, never waiting on the
  /// service thread (the module holds a lock over the call that the service thread takes).
  virtual void PostControl(uint32_t code) = 0;
  /// Reports a state to the service control manager.
  virtual void ReportStatus(ServiceState state, uint32_t accepted_controls, uint32_t wait_hint) = 0;
  /// Writes an error event under the service's name.
  virtual void LogError(const std::string& text) = 0;
};

class ServiceThreadRunner : public ServiceThread {
 public:
  ServiceThreadRunner(ServiceModule& module, ServiceThreadPort& port) : module_(module), port_(port) {}

  /// The whole run of the service thread; returns when it is to end. The events'
  /// exceptions end in the event log, not here.
  void Run();
  /// Reports `state` with the module's accepted controls and wait hint.
  void Report(ServiceState state);

  void ProcessRequests(bool wait) override;
  void PostControl(uint32_t code) override { port_.PostControl(code); }

 private:
  void Handle(uint32_t code);
  /// Runs one event; on an exception writes "Service failed on <what>: <message>" and
  /// returns false.
  bool Attempt(const char* what, const std::function<void()>& event);

  ServiceModule& module_;
  ServiceThreadPort& port_;
  ServiceState state_ = ServiceState::kStopped;
  bool terminated_ = false;
};

}  // namespace tavorin
