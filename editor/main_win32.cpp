// The program entry of the schedule editor: the main window on the real system, run by the
// application object.

#include <windows.h>

#include <exception>

#include "editor/Unit1.h"
#include "platform/gui/application.h"
#include "platform/system/account_api_win32.h"
#include "platform/system/file_system_win32.h"
#include "platform/system/program_win32.h"
#include "platform/system/registry_win32.h"
#include "platform/system/shell_win32.h"
#include "platform/system/version_info_win32.h"

namespace tavorin {
namespace {

// The plain message box of the application object.
class ApplicationMessages : public MessageDisplay {
 public:
  void ShowMessage(const std::string& text) override { Application::Instance()->ShowMessage(text); }
};

}  // namespace
}  // namespace tavorin

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  using namespace tavorin;
  // The system outlives the application object, which destroys the window as it ends.
  Win32Registry registry;
  Win32AccountApi accounts;
  ApplicationMessages messages;
  Win32FileSystem files;
  Win32VersionInfo versions;
  Win32Shell shell;
  EditorEnvironment env{registry, accounts, messages, files, versions, shell, ProgramPath()};
  Application application;
  try {
    application.Initialize();
    application.SetTitle("Tavorin");
    application.CreateForm(Form1, env);
    application.Run();
  } catch (const std::exception& error) {
    application.ShowException(error.what());
  } catch (...) {
    // Not of the library's class: a box with no text.
    application.ShowException("");
  }
  return 0;
}
