// The service program's switches on a real command line, which the program's runtime splits
// into its arguments.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/system/scoped_handle_win32.h"
#include "tests/support/temp_dir.h"

namespace tavorin::test {
namespace {

constexpr char kServiceName[] = "Tavorin";

ScopedServiceHandle OpenService(DWORD access) {
  ScopedServiceHandle manager(OpenSCManagerA(nullptr, nullptr, SC_MANAGER_ALL_ACCESS));
  if (!manager) return ScopedServiceHandle();
  return ScopedServiceHandle(OpenServiceA(manager.Get(), kServiceName, access));
}

TEST(ServiceSwitchesWin32, ASoftHyphenAfterTheNameMakesNoSwitch) {
  ASSERT_FALSE(OpenService(SERVICE_QUERY_STATUS)) << "the prefix holds the service already";
  TempDir dir;  // the working folder, where the run's last cut-back looks for the log
  std::string command = std::string("\"") + TAVORIN_SERVICE_EXE + "\" /INSTALL\xAD /SILENT";
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  ASSERT_TRUE(CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                             dir.path().string().c_str(), &startup, &started))
      << GetLastError();
  ScopedKernelHandle process(started.hProcess);
  ScopedKernelHandle thread(started.hThread);
  ASSERT_EQ(WaitForSingleObject(process.Get(), INFINITE), WAIT_OBJECT_0);
  DWORD exit_code = STILL_ACTIVE;
  ASSERT_TRUE(GetExitCodeProcess(process.Get(), &exit_code));
  // A run that crashed would install nothing either.
  EXPECT_EQ(exit_code, 0u) << "the run ended as one without a switch ends";

  // The test prefix is shared, and a service installed with automatic start would start at
  // each of its boots: remove one that the run installed.
  const ScopedServiceHandle installed = OpenService(DELETE);
  if (installed) DeleteService(installed.Get());
  EXPECT_FALSE(installed) << "the run installed the service";
}

}  // namespace
}  // namespace tavorin::test
