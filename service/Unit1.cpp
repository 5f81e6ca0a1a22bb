/*
 * Builds the module from fixed service settings and sets the global pointer to it. Timer1's tick
 * runs Timer1Timer under events_lock_, so a tick never overlaps a stop or a shutdown.
 */
#include "service/Unit1.h"

#include "service/log_gates.h"

namespace tavorin {
namespace {

ServiceSettings TavorinSettings() {
  ServiceSettings settings;
  settings.Name = "Tavorin";
  settings.DisplayName = "Tavorin";
  settings.AllowPause = false;
  settings.WaitHint = 2000;
  return settings;
}

}  // namespace

TTavorin::TTavorin(ServiceEnvironment& env) : ServiceModule(TavorinSettings()), env_(env) {
  Tavorin = this;
  Timer1.SetInterval(2000);
  Timer1.SetOnTimer([this] {
    std::lock_guard lock(events_lock_);
    Timer1Timer();
  });
}

TTavorin::~TTavorin() {
  // Cleared only if no later module has taken the pointer.
  if (Tavorin == this) Tavorin = nullptr;
}

bool TTavorin::GateOpen(int n) const { return GateOpenAt(DebugLevel, n); }

}  // namespace tavorin
