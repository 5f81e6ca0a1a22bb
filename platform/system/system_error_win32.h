#pragma once
// The system's texts for its error codes, and the exception of a failed system call.

#include <windows.h>

#include <stdexcept>
#include <string>

namespace tavorin {

/// The system's text for an error code, without its trailing line end.
std::string SystemErrorText(DWORD code);

/// A failed system call: "System error <code>: <text>".
class SystemError : public std::runtime_error {
 public:
  explicit SystemError(DWORD code);
  DWORD code() const { return code_; }

 private:
  DWORD code_;
};

}  // namespace tavorin
