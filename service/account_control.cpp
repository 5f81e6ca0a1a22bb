/*
 * Changes the system through the environment's account and power interfaces. SetAccountBlocked
 * writes logon hours with every byte 0x00 or 0xFF and logs the result. ShutdownComputer opens its
 * own token, enables the shutdown privilege and flushes the log before requesting the power-off.
 * It gives up with a log line if either of the first two steps fails.
 */
#include "service/Unit1.h"

#include "common/wide_name.h"
#include "platform/system/account_api.h"
#include "platform/system/power_api.h"

namespace tavorin {

namespace {

constexpr size_t kMaxWideAccountName = 100;

}  // namespace

void TTavorin::SetAccountBlocked(const std::string& account, bool blocked) {
  LogonHours hours;
  hours.fill(blocked ? 0x00 : 0xFF);
  const uint32_t status =
      env_.accounts.SetLogonHours(WidenBytes(account, kMaxWideAccountName), hours);
  // The logon hours are set at any level; only the log line depends on gate 2.
  if (!GateOpen(2)) return;
  if (status != kNerrSuccess) {
    LogLine("ERROR: Not possible to set user settings " + account);
  } else if (blocked) {
    LogLine("User account successfully blocked: " + account);
  } else {
    LogLine("User account successfully unblocked: " + account);
  }
}

void TTavorin::ShutdownComputer() {
  const std::unique_ptr<ShutdownToken> token = env_.power.OpenOwnToken();
  if (!token) {
    if (GateOpen(3)) LogLine("Unable to open process for shutdown");
    return;
  }
  if (!token->EnableShutdownPrivilege()) {
    if (GateOpen(3)) LogLine("Unable to adjust token privilege for shutdown");
    return;
  }
  if (GateOpen(2)) LogLine("Shutting down computer");
  // The lines must be on disk before the request: a forced power-off gives no later chance.
  FlushLog();
  env_.power.PowerOff();
}

}  // namespace tavorin
