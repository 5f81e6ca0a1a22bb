#pragma once
// The Windows event log, and the program's name under which it writes its own failures.

#include <windows.h>

#include <string>

#include "system_error_win32.h"

namespace tavorin {

/// Writes `text` as one error event (id 0, category 0) under `source`. Never throws.
void ReportErrorEvent(const std::string& source, const std::string& text) noexcept;

/// The program's full path (GetModuleFileNameA).
std::string ProgramPath();

/// The program's file name without its folder: the event source of the program's own
/// failures.
std::string ProgramFileName();

}  // namespace tavorin
