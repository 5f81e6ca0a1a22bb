/*
 * Turns system error codes into text and exceptions. SystemErrorText asks FormatMessageA for a
 * message in a buffer the system allocates, and SystemError builds its what() from that text, or
 * from the call's name when the code is 0. ThrowLastError throws one with the thread's last error.
 */
#include "platform/system/system_error_win32.h"

#include "platform/system/scoped_handle_win32.h"

namespace tavorin {

std::string SystemErrorText(DWORD code) {
  ScopedLocalMemory buffer;
  const DWORD length = FormatMessageA(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
      reinterpret_cast<char*>(buffer.Receive()), 0, nullptr);
  // When no buffer came back, the text is empty whatever length says.
  std::string text(buffer ? static_cast<const char*>(buffer.Get()) : "", buffer ? length : 0);
  while (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

SystemError::SystemError(DWORD code)
    : std::runtime_error("System error " + std::to_string(code) + ": " + SystemErrorText(code)), code_(code) {}

SystemError::SystemError(const char* call, DWORD code)
    : std::runtime_error(code != ERROR_SUCCESS ? SystemError(code).what()
                                               : std::string(call) + " failed without an error code"),
      code_(code) {}

void ThrowLastError(const char* call) { throw SystemError(call, GetLastError()); }

}  // namespace tavorin
