#include "platform/system/shell_win32.h"

#include <windows.h>

#include <shellapi.h>

namespace tavorin {
namespace {

using ShellExecuteFunction = decltype(&ShellExecuteA);

// shell32 is loaded at the first file opened, not at the start of every run: imported, it
// and the two libraries it brings were loaded and started before WinMain, for a link that is
// seldom followed. A known DLL, so it comes from the system folder whatever the path.
ShellExecuteFunction ShellExecuteEntry() {
  static const ShellExecuteFunction entry = [] {
    HMODULE shell = LoadLibraryA("shell32.dll");
    FARPROC found = shell != nullptr ? GetProcAddress(shell, "ShellExecuteA") : nullptr;
    return reinterpret_cast<ShellExecuteFunction>(reinterpret_cast<void*>(found));
  }();
  return entry;
}

}  // namespace

void Win32Shell::Open(const std::string& file) {
  if (const ShellExecuteFunction shell_execute = ShellExecuteEntry(); shell_execute != nullptr) {
    shell_execute(GetDesktopWindow(), "open", file.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  }
}

}  // namespace tavorin
