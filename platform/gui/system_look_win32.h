#pragma once
// The system's look on Windows. Windows builds only.

#include "platform/gui/system_look.h"

namespace tavorin {

/// Whether visual styles are active (IsThemeActive) and the default font's face from the
/// real registry.
SystemLook ReadSystemLook();

}  // namespace tavorin
