#pragma once
// The contract between the service host and a service module: the module's settings, the
// events that the host fires on their threads, and the request loop that the execute event
// runs. Portable: the host behind it knows the service control manager, the module does not.

#include <atomic>
#include <cstdint>
#include <string>
#include <utility>

#ifdef _WIN32
#define TAVORIN_WINAPI __stdcall
#else
#define TAVORIN_WINAPI
#endif

namespace tavorin {

/// Service states, numbered as the service control manager numbers them.
enum class ServiceState : uint32_t {
  kStopped = 1,
  kStartPending = 2,
  kStopPending = 3,
  kRunning = 4,
};

/// Control codes, numbered as the service control manager numbers them.
inline constexpr uint32_t kControlStop = 1;
inline constexpr uint32_t kControlPause = 2;
inline constexpr uint32_t kControlInterrogate = 4;
inline constexpr uint32_t kControlShutdown = 5;

/// Accepted-control bits of a state report.
inline constexpr uint32_t kAcceptStop = 0x1;
inline constexpr uint32_t kAcceptPauseContinue = 0x2;
inline constexpr uint32_t kAcceptShutdown = 0x4;

enum class StartType : uint32_t { kBoot = 0, kSystem = 1, kAuto = 2, kManual = 3, kDisabled = 4 };
enum class ErrorSeverity : uint32_t { kIgnore = 0, kNormal = 1, kSevere = 2, kCritical = 3 };

/// What the service control manager is told about the service; the defaults are an
/// own-process service under the local system account.
struct ServiceSettings {
  std::string Name;         // the key of the service and the source of its events
  std::string DisplayName;
  bool AllowStop = true;
  bool AllowPause = false;
  uint32_t WaitHint = 2000;  // milliseconds, in every state report
  StartType Start = StartType::kAuto;
  ErrorSeverity Severity = ErrorSeverity::kNormal;
};

/// The accepted controls of every state report but a pending start, which accepts none.
uint32_t AcceptedControls(const ServiceSettings& settings);

/// The control callback of a module, of the Windows handler type (LPHANDLER_FUNCTION).
using ControlHandlerFunction = void(TAVORIN_WINAPI*)(unsigned long control);

/// The service thread as the module's events see it.
class ServiceThread {
 public:
  virtual ~ServiceThread() = default;
  /// Serves the control requests that reach the service thread, one at a time in order of
  /// arrival; with `wait`, waits for each until the thread is told to terminate, without,
  /// serves only those already queued.
  virtual void ProcessRequests(bool wait) = 0;
  /// Hands a control code to the thread and returns at once.
  virtual void PostControl(uint32_t code) = 0;
};

/// A service module: its settings and its events. The events run where the host says:
/// create and destroy on the main thread, the others on the service thread.
class ServiceModule {
 public:
  explicit ServiceModule(ServiceSettings settings) : settings_(std::move(settings)) {}
  virtual ~ServiceModule() = default;
  ServiceModule(const ServiceModule&) = delete;
  ServiceModule& operator=(const ServiceModule&) = delete;

  const ServiceSettings& Settings() const { return settings_; }

  virtual void ServiceCreate() {}
  /// Leaves `started` true to have the service reported running and executed.
  virtual void ServiceStart(bool& started) = 0;
  /// Runs while the service runs; must serve the requests through ServiceThreadOf().
  virtual void ServiceExecute() = 0;
  /// Leaves `stopped` true to have the service thread told to terminate.
  virtual void ServiceStop(bool& stopped) = 0;
  /// Runs instead of ServiceStop when the system shuts down.
  virtual void ServiceShutdown() = 0;
  virtual void ServiceDestroy() {}
  /// The control callback that the host registers when the service starts.
  virtual ControlHandlerFunction GetControlHandler() = 0;

  /// Passes a control code on to the running service thread; dropped while none runs.
  /// Called by the module's control callback, on the dispatcher's thread.
  void Controller(uint32_t code);
  /// Sets (or, with nullptr, clears) the running service thread; the host's business.
  void AttachServiceThread(ServiceThread* thread) { thread_.store(thread); }

 protected:
  /// The running service thread; throws std::logic_error outside its run.
  ServiceThread& ServiceThreadOf();

 private:
  ServiceSettings settings_;
  // Read on the dispatcher's thread, set on the service thread.
  std::atomic<ServiceThread*> thread_{nullptr};
};

}  // namespace tavorin
