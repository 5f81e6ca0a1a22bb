/*
 * Drives TTavorin::SetAccountBlocked through the real Win32AccountApi against the StandInAccounts
 * data, then checks each account's logon hours and the buffered log lines. Blocking leaves 21 zero
 * bytes, one bit for each of the 168 hours of a week, and unblocking sets every bit.
 */
#include <windows.h>

#include <string>
#include <vector>

#include "platform/system/account_api_win32.h"
#include "tests/service_support/fake_environment.h"
#include "tests/stand-ins/netapi32/stand_in_accounts.h"

namespace tavorin::test {
namespace {

class AccountControlWin32Test : public ::testing::Test {
 protected:
  std::vector<std::string> Messages() const { return BufferedMessages(module); }

  StandInAccounts accounts;
  FakeEnvironment fakes;
  Win32AccountApi system_accounts;
  ServiceEnvironment env{fakes.registry, fakes.clock,     fakes.locale, fakes.files,
                         fakes.processes, system_accounts, fakes.power};
  TTavorin module{env};
};

using Names = std::vector<std::string>;

TEST_F(AccountControlWin32Test, BlockingWritesNoHoursAndUnblockingAllHours) {
  accounts.Add("Anna");
  module.DebugLevel = 2;

  module.SetAccountBlocked("Anna", true);
  EXPECT_EQ(accounts.LogonHours("Anna"), std::vector<BYTE>(21, 0x00));
  // The lower-case name still reaches Anna, and the log line keeps the name as it was given.
  module.SetAccountBlocked("anna", false);
  EXPECT_EQ(accounts.LogonHours("Anna"), std::vector<BYTE>(21, 0xFF));

  EXPECT_EQ(Messages(), (Names{"User account successfully blocked: Anna",
                               "User account successfully unblocked: anna"}));
}

TEST_F(AccountControlWin32Test, AnUnknownAccountLogsTheErrorLine) {
  accounts.Add("Anna");
  module.DebugLevel = 2;
  // Blocking and unblocking fail alike, and neither creates the account.
  module.SetAccountBlocked("Nobody", true);
  module.SetAccountBlocked("Nobody", false);
  EXPECT_FALSE(accounts.Exists("Nobody"));
  EXPECT_EQ(Messages(), (Names{"ERROR: Not possible to set user settings Nobody",
                               "ERROR: Not possible to set user settings Nobody"}));
}

TEST_F(AccountControlWin32Test, ARefusedChangeKeepsTheHoursAndLogsTheErrorLine) {
  accounts.Add("Anna");
  module.SetAccountBlocked("Anna", false);
  accounts.SetDword("SetInfoStatus", ERROR_ACCESS_DENIED, "Anna");
  module.LogLines.clear();
  module.SetAccountBlocked("Anna", true);
  EXPECT_EQ(accounts.LogonHours("Anna"), std::vector<BYTE>(21, 0xFF));
  EXPECT_EQ(Messages(), (Names{"ERROR: Not possible to set user settings Anna"}));
}

TEST_F(AccountControlWin32Test, ANameWithALatinByteReachesItsAccount) {
  accounts.Add("Ren\xE9");  // the stand-in's key name, in the prefix's code page 1252
  module.SetAccountBlocked("Ren\xE9", true);
  EXPECT_EQ(accounts.LogonHours("Ren\xE9"), std::vector<BYTE>(21, 0x00));
}

}  // namespace
}  // namespace tavorin::test
