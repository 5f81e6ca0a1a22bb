// The program entry of the enforcement service: the module on the real system, run by the
// service application.

#include <windows.h>

#include <memory>

#include "platform/service/service_application_win32.h"
#include "platform/system/caught_exception.h"
#include "platform/system/message_box_win32.h"
#include "service/Unit1.h"
#include "service/service_environment_win32.h"

namespace tavorin {
namespace {

void RunServiceApplication() {
  Win32ServiceEnvironment system;
  ServiceApplication application;
  application.SetTitle("Tavorin service");
  application.AddModule(std::make_unique<TTavorin>(system.env));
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
