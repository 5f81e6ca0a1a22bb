/*
 * Shows the program's ownerless, task-modal message boxes, including the error box built from a
 * caught exception.
 */
#include "platform/system/message_box_win32.h"

#include <windows.h>

#include "platform/system/program_win32.h"

namespace tavorin {
void ShowInformation(const std::string& title, const std::string& text) noexcept {
  MessageBoxA(nullptr, text.c_str(), title.c_str(), MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
}

void ShowError(const std::string& title, const std::string& text) noexcept {
  MessageBoxA(nullptr, text.c_str(), title.c_str(), MB_OK | MB_ICONERROR | MB_TASKMODAL);
}

void ShowExceptionBox(const CaughtException& caught) noexcept {
  // Building the text can throw, for instance when allocation fails; the catch keeps the function
  // noexcept by showing a fixed short text.
  try {
    ShowError("Application Error",
              "Exception " + caught.type_name + " in module " + ProgramFileName() + ".\n" + caught.message);
  } catch (...) {
    ShowError("Application Error", "Exception");
  }
}

}  // namespace tavorin
