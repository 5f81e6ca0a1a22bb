// The text of a failed system call: the system's text for a fresh last error, the call's name
// when it failed without setting one.

#include "platform/system/system_error_win32.h"

#include <gtest/gtest.h>

#include <string>

namespace tavorin {
namespace {

std::string ThrownText(const char* call, DWORD last_error) {
  SetLastError(last_error);
  try {
    ThrowLastError(call);
  } catch (const SystemError& error) {
    EXPECT_EQ(error.code(), last_error);
    return error.what();
  }
  return "nothing thrown";
}

TEST(SystemErrorWin32Test, NamesTheCallThatFailedWithoutAnErrorCode) {
  EXPECT_EQ(ThrownText("CreateWindowExA", ERROR_SUCCESS), "CreateWindowExA failed without an error code");
}

TEST(SystemErrorWin32Test, AFreshLastErrorIsTheSystemsText) {
  EXPECT_EQ(ThrownText("CreateWindowExA", ERROR_CLASS_ALREADY_EXISTS),
            "System error 1410: " + SystemErrorText(ERROR_CLASS_ALREADY_EXISTS));
  EXPECT_FALSE(SystemErrorText(ERROR_CLASS_ALREADY_EXISTS).empty());
}

}  // namespace
}  // namespace tavorin
