// The program entry of the enforcement service: the module on the real system, run by the
// service application.

#include <windows.h>

#include <memory>

#include "Unit1.h"
#include "account_api_win32.h"
#include "caught_exception.h"
#include "clock_win32.h"
#include "file_system_win32.h"
#include "locale_win32.h"
#include "message_box_win32.h"
#include "power_api_win32.h"
#include "process_api_win32.h"
#include "registry_win32.h"
#include "service_host_win32.h"
#include "timer_win32.h"

namespace tavorin {
namespace {

struct Win32ServiceEnvironment {
  Win32Registry registry;
  SystemClock clock;
  UserLocale locale;
  Win32FileSystem files;
  SystemProcessApi processes;
  SystemAccountApi accounts;
  SystemPowerApi power;
  ServiceEnvironment env{registry, clock, locale, files, processes, accounts, power};
};

void RunServiceApplication() {
  Win32ServiceEnvironment system;
  ServiceApplication application;
  application.SetTitle("Tavorin service");
  // Declared after the application, so that the timer's window goes before the module.
  std::unique_ptr<Win32TimerDriver> timer_window;
  Tavorin = nullptr;
  auto module = std::make_unique<TTavorin>(system.env);
  timer_window = std::make_unique<Win32TimerDriver>(module->Timer1);
  Tavorin = module.get();
  application.AddModule(std::move(module));
  application.Run();
}

}  // namespace
}  // namespace tavorin

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  try {
    tavorin::RunServiceApplication();
  } catch (...) {
    tavorin::ShowExceptionBox(tavorin::DescribeCurrentException());
  }
  return 0;
}
