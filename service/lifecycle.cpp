// The module's life-cycle events and its control callback.

#include "service/Unit1.h"

namespace tavorin {
namespace {

/// Gives the container's memory back, not only its elements.
template <typename Container>
void Release(Container& container) {
  Container().swap(container);
}

}  // namespace

TTavorin* Tavorin = nullptr;

void TTavorin::ServiceCreate() {}

void TTavorin::ServiceStart(bool& /*started*/) {
  TickCount = 0;
  LoadConfiguration();
  if (GateOpen(3)) LogLine("Service started");
}

void TTavorin::ServiceExecute() {
  Timer1.SetEnabled(true);
  try {
    ServiceThreadOf().ProcessRequests(true);
  } catch (...) {
    // The service ends: no tick may outlive it.
    Timer1.SetEnabled(false);
    throw;
  }
  Timer1.SetEnabled(false);
}

void TTavorin::ServiceStop(bool& /*stopped*/) {
  std::lock_guard lock(events_lock_);
  if (GateOpen(3)) LogLine("Service stopped");
  FlushLog();
  TrimLog();
  LogLines.clear();
}

void TTavorin::ServiceShutdown() {
  std::lock_guard lock(events_lock_);
  if (GateOpen(3)) LogLine("Service shutdown");
  FlushLog();
  TrimLog();
}

void TTavorin::ServiceDestroy() {
  // The message loop has ended: no tick runs any more.
  if (GateOpen(3)) LogLine("Service destroyed");
  FlushLog();
  TrimLog();
  Release(LogLines);
  Release(RestrictedUsers);
  Release(UserDays);
  Release(LoggedOnUsers);
}

ControlHandlerFunction TTavorin::GetControlHandler() { return &ControlHandler; }

void TAVORIN_WINAPI TTavorin::ControlHandler(unsigned long control) noexcept {
  if (Tavorin != nullptr) Tavorin->Controller(static_cast<uint32_t>(control));
}

}  // namespace tavorin
