// Requests the forced power-off as the service does, logging into the folder given as the
// only argument (with a trailing backslash), then waits to be ended by it.
#include <windows.h>

#include "platform/system/power_api_win32.h"
#include "tests/service_support/fake_environment.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  tavorin::test::FakeEnvironment fakes;
  tavorin::Win32PowerApi power;
  tavorin::ServiceEnvironment env{fakes.registry, fakes.clock,    fakes.locale, fakes.files,
                                  fakes.processes, fakes.accounts, power};
  tavorin::TTavorin module(env);
  module.AppPath = argv[1];
  module.DebugLevel = 2;
  module.ShutdownComputer();
  Sleep(60000);
  return 1;  // still running: the power-off did not end the prefix's processes
}
