#pragma once
// What the Win32 peers need of the application. Windows builds only.

#include <windows.h>

namespace tavorin {

/// The application's own window, owner of every form; nullptr before Initialize.
HWND ApplicationWindowHandle();

}  // namespace tavorin
