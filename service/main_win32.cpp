// The program entry of the enforcement service: the module on the real system, run by the
// service application.

#include <windows.h>

#include <memory>

#include "service/Unit1.h"
#include "platform/system/caught_exception.h"
#include "platform/system/message_box_win32.h"
#include "service/service_environment_win32.h"
#include "platform/service/service_host_win32.h"
#include "platform/system/timer_win32.h"

namespace tavorin {
namespace {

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
