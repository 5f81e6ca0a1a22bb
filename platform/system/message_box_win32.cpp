#include "platform/system/message_box_win32.h"

#include <windows.h>

#include <mutex>

#include "platform/system/program_win32.h"

namespace tavorin {
namespace {

std::mutex handler_lock;
std::function<void(const CaughtException&)> exception_handler;

}  // namespace

void ShowInformation(const std::string& title, const std::string& text) noexcept {
  MessageBoxA(nullptr, text.c_str(), title.c_str(), MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
}

void ShowError(const std::string& title, const std::string& text) noexcept {
  MessageBoxA(nullptr, text.c_str(), title.c_str(), MB_OK | MB_ICONERROR | MB_TASKMODAL);
}

void ShowExceptionBox(const CaughtException& caught) noexcept {
  try {
    ShowError("Application Error",
              "Exception " + caught.type_name + " in module " + ProgramFileName() + ".\n" + caught.message);
  } catch (...) {
    ShowError("Application Error", "Exception");
  }
}

void SetExceptionHandler(std::function<void(const CaughtException&)> handler) {
  std::lock_guard lock(handler_lock);
  exception_handler = std::move(handler);
}

void HandleCurrentException() noexcept {
  const CaughtException caught = DescribeCurrentException();
  try {
    std::function<void(const CaughtException&)> handler;
    {
      std::lock_guard lock(handler_lock);
      handler = exception_handler;
    }
    if (handler) {
      handler(caught);
      return;
    }
  } catch (...) {
    // A failing handler leaves the box as the last resort.
  }
  ShowExceptionBox(caught);
}

}  // namespace tavorin
