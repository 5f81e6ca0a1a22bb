#pragma once
// The Windows event log and the system's error texts, as the service host writes them.

#include <windows.h>

#include <stdexcept>
#include <string>

namespace tavorin {

/// Writes `text` as one error event (id 0, category 0) under `source`. Never throws.
void ReportErrorEvent(const std::string& source, const std::string& text) noexcept;

/// The system's text for an error code, without its trailing line end.
std::string SystemErrorText(DWORD code);

/// The program's full path (GetModuleFileNameA).
std::string ProgramPath();

/// The program's file name without its folder: the event source of the program's own
/// failures.
std::string ProgramFileName();

/// A failed system call: "System error <code>: <text>".
class SystemError : public std::runtime_error {
 public:
  explicit SystemError(DWORD code);
  DWORD code() const { return code_; }

 private:
  DWORD code_;
};

}  // namespace tavorin
