#pragma once
// The service module: every field of the enforcement service and the methods that work on
// them, split over files by concern (debug_log.cpp, settings_load.cpp, ...). Portable: the
// system is reached only through the interfaces of ServiceEnvironment.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "platform/service/service_module.h"
#include "platform/system/timer.h"

namespace tavorin {

class AccountApi;
class Clock;
class FileSystem;
class LocaleSource;
class PowerApi;
class ProcessApi;
class RegistryFactory;

/// The system as the module sees it; Win32 adapters in the program, fakes in the tests.
struct ServiceEnvironment {
  RegistryFactory& registry;
  Clock& clock;
  LocaleSource& locale;
  FileSystem& files;
  ProcessApi& processes;
  AccountApi& accounts;
  PowerApi& power;
};

class TTavorin : public ServiceModule {
 public:
  /// Sets Timer1 up (off, 2000 ms, ticking Timer1Timer) and creates the empty lists.
  explicit TTavorin(ServiceEnvironment& env);
  ~TTavorin() override;

  // Life cycle (lifecycle.cpp). A tick and ServiceStop or ServiceShutdown never run at
  // once: each holds events_lock_ from its start to its end.
  void ServiceCreate() override;
  /// Resets the count, loads the settings and logs "Service started".
  void ServiceStart(bool& started) override;
  /// Runs the ticks while it serves the control requests.
  void ServiceExecute() override;
  /// Logs "Service stopped", flushes, cuts the log back and empties LogLines.
  void ServiceStop(bool& stopped) override;
  /// Logs "Service shutdown", flushes and cuts the log back; the lists stay.
  void ServiceShutdown() override;
  /// Logs "Service destroyed", flushes, cuts the log back and releases the lists.
  void ServiceDestroy() override;
  ControlHandlerFunction GetControlHandler() override;
  /// The control callback: hands the code to the module held in Tavorin.
  static void TAVORIN_WINAPI ControlHandler(unsigned long control) noexcept;

  // Debug log (debug_log.cpp).
  /// Lines that a flush could not write (a missing folder, a locked file), or that a tick left
  /// when it ended before its flush, wait for a later flush: at most this many, the newest. A
  /// log that opens takes every line, however many came since the last flush.
  static constexpr size_t kMaxWaitingLogLines = 10000;
  /// Stamps the message with the local date and time and buffers it; no disk access.
  void LogLine(const std::string& message);
  /// Appends the buffer to the log file unless the level is 0; when the file does not open,
  /// keeps the lines, at most kMaxWaitingLogLines of them.
  void FlushLog();
  /// Appends `lines` to AppPath + name, then empties them; keeps them when the open fails.
  void AppendLinesToFile(std::deque<std::string>& lines, const std::string& name);
  /// Cuts the log file back once it has reached its size limit.
  void TrimLog();
  /// Cuts AppPath + name back once it has reached its size limit.
  void TrimLogFile(const std::string& name);
  /// True when the message gate `n` (1 = gate nonzero, 2, 3 or 4) is open at the current level.
  bool GateOpen(int n) const;

  // Settings load (settings_load.cpp).
  /// Rebuilds the settings from the store; a RegistryError passes to the caller.
  void LoadConfiguration();
  /// Empties the restricted accounts and their day lists.
  void ClearRestrictions();

  // Process owners (process_owners.cpp).
  /// Rebuilds LoggedOnUsers from the running processes; keeps it when the list cannot be had.
  void CollectLoggedOnUsers();
  /// The owner's account name of one process, or false and an empty name.
  bool GetProcessOwner(uint32_t process_id, std::string& name);

  // Account blocking and power-off (account_control.cpp).
  /// Sets the account's logon hours to none (blocked) or all.
  void SetAccountBlocked(const std::string& account, bool blocked);
  /// Enables the shutdown privilege, flushes the log and requests a forced power-off.
  void ShutdownComputer();

  // Enforcement tick (tick.cpp).
  /// One tick: collect the owners, enforce every 10th count, reload every 60th, flush.
  void Timer1Timer();
  /// Blocks every restricted account that is forbidden now, unblocks the others, and
  /// requests the power-off for each forbidden one that owns a process.
  void EnforceRestrictions();
  /// True when the account's rule forbids the current half hour.
  bool IsRestrictedNow(const std::string& account);

  // In the order of construction.
  Timer Timer1;
  std::string AppPath;
  int32_t DebugLevel = 2;
  int32_t TickCount = 0;
  std::deque<std::string> LogLines;
  std::vector<std::string> RestrictedUsers;
  std::vector<std::vector<std::string>> UserDays;  // entry k: the day strings of RestrictedUsers[k]
  std::vector<std::string> LoggedOnUsers;

 private:
  /// Drops the oldest lines of the buffer beyond kMaxWaitingLogLines; for lines that wait.
  void KeepNewestWaitingLines();
  /// Makes the file exactly hidden unless it is hidden already or its attributes cannot be read.
  void HideFile(const std::string& path);

  ServiceEnvironment& env_;
  std::mutex events_lock_;
};

/// The one module of a run of the program: the one constructed last, until it is destroyed.
extern TTavorin* Tavorin;

}  // namespace tavorin
