/*
 * Installs or removes the module's service as the command-line switches ask, or runs it under the
 * service control manager. To run, Run sends uncaught exceptions to the event log, and
 * RunDispatcher starts a thread that blocks in StartServiceCtrlDispatcherA while the main thread
 * pumps messages until that thread posts WM_QUIT. The manager calls ServiceMainCallback, which
 * reaches the application through running_application. ServiceMain then registers the module's
 * control handler and runs ServiceThreadRunner on a new thread, using Win32ServicePort's message
 * queue for requests. The static_asserts keep the portable enums equal to the Win32 constants, so
 * they pass by plain casts.
 */
#include "platform/service/service_application_win32.h"

#include <winsvc.h>

#include <atomic>
#include <cstdlib>
#include <thread>
#include <type_traits>

#include "platform/service/event_log_win32.h"
#include "platform/service/service_switches.h"
#include "platform/service/service_thread.h"
#include "platform/system/caught_exception.h"
#include "platform/system/exception_router.h"
#include "platform/system/name_compare.h"
#include "platform/system/program_win32.h"
#include "platform/system/system_error_win32.h"

namespace tavorin {

static_assert(std::is_same_v<ControlHandlerFunction, LPHANDLER_FUNCTION>);
static_assert(static_cast<DWORD>(ServiceState::kStopped) == SERVICE_STOPPED &&
              static_cast<DWORD>(ServiceState::kStartPending) == SERVICE_START_PENDING &&
              static_cast<DWORD>(ServiceState::kStopPending) == SERVICE_STOP_PENDING &&
              static_cast<DWORD>(ServiceState::kRunning) == SERVICE_RUNNING);
static_assert(kControlStop == SERVICE_CONTROL_STOP && kControlPause == SERVICE_CONTROL_PAUSE &&
              kControlInterrogate == SERVICE_CONTROL_INTERROGATE && kControlShutdown == SERVICE_CONTROL_SHUTDOWN);
static_assert(kAcceptStop == SERVICE_ACCEPT_STOP && kAcceptPauseContinue == SERVICE_ACCEPT_PAUSE_CONTINUE &&
              kAcceptShutdown == SERVICE_ACCEPT_SHUTDOWN);
static_assert(static_cast<DWORD>(StartType::kBoot) == SERVICE_BOOT_START &&
              static_cast<DWORD>(StartType::kSystem) == SERVICE_SYSTEM_START &&
              static_cast<DWORD>(StartType::kAuto) == SERVICE_AUTO_START &&
              static_cast<DWORD>(StartType::kManual) == SERVICE_DEMAND_START &&
              static_cast<DWORD>(StartType::kDisabled) == SERVICE_DISABLED);
static_assert(static_cast<DWORD>(ErrorSeverity::kIgnore) == SERVICE_ERROR_IGNORE &&
              static_cast<DWORD>(ErrorSeverity::kNormal) == SERVICE_ERROR_NORMAL &&
              static_cast<DWORD>(ErrorSeverity::kSevere) == SERVICE_ERROR_SEVERE &&
              static_cast<DWORD>(ErrorSeverity::kCritical) == SERVICE_ERROR_CRITICAL);

namespace {

// Posted with no window; NextRequest treats only thread messages with this id as control codes.
constexpr UINT kControlMessage = WM_APP + 2;  // a control code on the service thread's queue

// The service main callback takes no user pointer, so this is its way back; it is null outside
// RunDispatcher, and then the callback does nothing.
ServiceApplication* running_application = nullptr;  // for the service main callback

/// The service thread's queue is its Windows message queue; the state reports go to the
/// service control manager and the failures to the event log under the service's name.
class Win32ServicePort : public ServiceThreadPort {
 public:
  Win32ServicePort(std::string name, SERVICE_STATUS_HANDLE status) : name_(std::move(name)), status_(status) {}

  /// Makes the calling thread's message queue the request queue.
  void TakeQueue() {
    MSG message;
    // Peeking makes the system create the thread's message queue, which PostThreadMessageA needs
    // to deliver anything.
    PeekMessageA(&message, nullptr, WM_USER, WM_USER, PM_NOREMOVE);
    thread_id_ = GetCurrentThreadId();
  }

  bool NextRequest(bool wait, uint32_t& code) override {
    MSG message;
    for (;;) {
      if (wait) {
        // GetMessageA gives 0 for WM_QUIT and -1 on error; either ends the requests.
        if (GetMessageA(&message, nullptr, 0, 0) <= 0) return false;
      } else if (!PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        return false;
      }
      // Window messages and other thread messages are dispatched, and the loop keeps reading.
      if (message.hwnd == nullptr && message.message == kControlMessage) {
        code = static_cast<uint32_t>(message.wParam);
        return true;
      }
      DispatchMessageA(&message);
    }
  }

  // Runs on the thread of the control handler, so thread_id_ is atomic.
  void PostControl(uint32_t code) override { PostThreadMessageA(thread_id_, kControlMessage, code, 0); }

  void ReportStatus(ServiceState state, uint32_t accepted_controls, uint32_t wait_hint) override {
    const bool pending = state == ServiceState::kStartPending || state == ServiceState::kStopPending;
    // Each pending report raises the checkpoint: three start-pending reports send 1, 2, 3. Running
    // or stopped resets it to 0.
    checkpoint_ = pending ? checkpoint_ + 1 : 0;
    SERVICE_STATUS status{};
    status.dwServiceType = SERVICE_WIN32_OWN_PROCESS;
    status.dwCurrentState = static_cast<DWORD>(state);
    status.dwControlsAccepted = accepted_controls;
    status.dwWin32ExitCode = NO_ERROR;
    status.dwCheckPoint = checkpoint_;
    status.dwWaitHint = wait_hint;
    // A failed report can't go to the manager, so its error text goes to the event log.
    if (!SetServiceStatus(status_, &status)) LogError(SystemErrorText(GetLastError()));
  }

  void LogError(const std::string& text) override { ReportErrorEvent(name_, text); }

 private:
  std::string name_;
  SERVICE_STATUS_HANDLE status_;
  std::atomic<DWORD> thread_id_{0};  // set on the service thread, read on the dispatcher's
  DWORD checkpoint_ = 0;
};

}  // namespace

ServiceApplication::ServiceApplication() = default;

ServiceApplication::~ServiceApplication() {
  if (!module_) return;
  try {
    module_->ServiceDestroy();
  } catch (...) {
    HandleCurrentException();
  }
  // Reset after ServiceDestroy, so the module's destructor runs even when ServiceDestroy threw.
  module_.reset();
}

void ServiceApplication::AddModule(std::unique_ptr<ServiceModule> module) {
  module_ = std::move(module);
  // The module is owned before ServiceCreate runs, so the destructor still destroys it if
  // ServiceCreate throws.
  module_->ServiceCreate();
}

void ServiceApplication::Run() {
  if (!module_) return;
  const ServiceSwitches switches = ParseServiceSwitches(CommandLineArguments());
  switch (switches.action) {
    case ServiceAction::kInstall:
      Install(switches.silent);
      return;
    case ServiceAction::kUninstall:
      Uninstall(switches.silent);
      return;
    case ServiceAction::kRun:
      break;
  }
  // From here on nobody may be there to close a box: failures go to the event log.
  SetExceptionHandler([](const CaughtException& caught) { ReportErrorEvent(ProgramFileName(), caught.message); });
  RunDispatcher();
}

void ServiceApplication::RunDispatcher() {
  MSG message;
  // The queue has to exist before the dispatcher can post its WM_QUIT to it.
  PeekMessageA(&message, nullptr, WM_USER, WM_USER, PM_NOREMOVE);
  const DWORD main_thread = GetCurrentThreadId();
  // Set before the dispatcher starts, since the manager may call ServiceMainCallback as soon as
  // StartServiceCtrlDispatcherA runs.
  running_application = this;
  std::thread dispatcher([this, main_thread] {
    try {
      std::string name = module_->Settings().Name;
      // The table ends in a null entry; `name` outlives the call, which blocks until the service
      // stops.
      SERVICE_TABLE_ENTRYA table[] = {{name.data(), &ServiceMainCallback}, {nullptr, nullptr}};
      if (!StartServiceCtrlDispatcherA(table)) {
        // ERROR_FAILED_SERVICE_CONTROLLER_CONNECT when started other than by the manager.
        const DWORD error = GetLastError();
        ReportErrorEvent(ProgramFileName(), SystemErrorText(error));
      }
    } catch (...) {
      HandleCurrentException();
    }
    // Posted on success, failure or exception alike, so the loop below always ends and join
    // returns.
    PostThreadMessageA(main_thread, WM_QUIT, 0, 0);
  });
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  dispatcher.join();
  running_application = nullptr;
}

void WINAPI ServiceApplication::ServiceMainCallback(DWORD argc, LPSTR* argv) {
  try {
    // argv[0] is the name the manager started.
    if (running_application != nullptr && argc > 0) running_application->ServiceMain(argv[0]);
  } catch (...) {
    HandleCurrentException();
  }
}

void ServiceApplication::ServiceMain(const char* service_name) {
  ServiceModule& module = *module_;
  const std::string& name = module.Settings().Name;
  // A name that isn't this module's service returns before anything is registered or reported.
  if (!SameName(name, service_name)) return;
  SERVICE_STATUS_HANDLE status = RegisterServiceCtrlHandlerA(name.c_str(), module.GetControlHandler());
  if (status == nullptr) {
    ReportErrorEvent(name, SystemErrorText(GetLastError()));
    return;
  }
  Win32ServicePort port(name, status);
  ServiceThreadRunner runner(module, port);
  // Start pending is reported before the service thread exists, so the manager hears from the
  // service at once.
  runner.Report(ServiceState::kStartPending);
  std::thread service_thread([&] {
    try {
      port.TakeQueue();
      runner.Run();
    } catch (...) {
      // The failure goes to the event log under the service's name, and the thread still ends
      // normally so join returns.
      port.LogError(DescribeCurrentException().message);
    }
  });
  service_thread.join();
  // Reported after the thread ends, whether it ended normally or by an exception.
  runner.Report(ServiceState::kStopped);
}

}  // namespace tavorin
