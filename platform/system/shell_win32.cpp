#include "platform/system/shell_win32.h"

#include <windows.h>

#include <shellapi.h>

namespace tavorin {

void Win32Shell::Open(const std::string& file) {
  ShellExecuteA(GetDesktopWindow(), "open", file.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace tavorin
