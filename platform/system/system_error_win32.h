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
  /// The failure of the function `call`: as above, or "<call> failed without an error code"
  /// when the code is 0.
  SystemError(const char* call, DWORD code);
  DWORD code() const { return code_; }

 private:
  DWORD code_;
};

/// Throws the SystemError of `call`, which has just failed, with the thread's last error;
/// clear the last error before the call, so that a failure that sets none is named as such.
[[noreturn]] void ThrowLastError(const char* call);

}  // namespace tavorin
