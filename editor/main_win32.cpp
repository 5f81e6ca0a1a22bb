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

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  using namespace tavorin;
  // The system outlives the application object, which destroys the window as it ends; the
  // application shows the window's plain message boxes.
  Win32Registry registry;
  Win32AccountApi accounts;
  Win32FileSystem files;
  Win32VersionInfo versions;
  Win32Shell shell;
  Application application;
  try {
    application.Initialize();
    application.SetTitle("Tavorin");
    application.CreateForm(Form1, EditorEnvironment{registry, accounts, application, files, versions, shell,
                                                    ProgramPath()});
    application.Run();
  } catch (const std::exception& error) {
    application.ShowException(error.what());
  } catch (...) {
    // Not of the library's class: a box with no text.
    application.ShowException("");
  }
  return 0;
}
