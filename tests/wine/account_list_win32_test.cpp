// The window's account list and administrator check on the system's account functions: the
// test-only netapi32.dll for the accounts and groups, the real GetUserNameA.
#include <gtest/gtest.h>
#include <windows.h>
#include <lm.h>

#include <string>
#include <vector>

#include "editor/Unit1.h"
#include "platform/system/account_api_win32.h"
#include "tests/editor_support/fake_editor.h"
#include "tests/stand-ins/netapi32/stand_in_accounts.h"

namespace tavorin::test {
namespace {

using Names = std::vector<std::string>;

class AccountListWin32Test : public ::testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(StandInAccounts::LiveBuffers(), 0); }

  // The name from the real GetUserNameA, to compare with Win32AccountApi's own answer.
  static std::string UserName() {
    char name[256] = {};
    DWORD size = sizeof(name);
    EXPECT_TRUE(GetUserNameA(name, &size));
    return name;
  }

  StandInAccounts accounts;
  Win32AccountApi system_accounts;
  EditorFakes fakes;
  EditorEnvironment env{fakes.registry, system_accounts, fakes.messages, fakes.files, fakes.versions, fakes.shell, kFakeProgramPath};
  TForm1 form{env};
};

TEST_F(AccountListWin32Test, ListsTheNormalAccountsOfEveryAnswer) {
  struct Case {
    const char* what;
    DWORD page_size;  // 0: one answer
    int fail_at;      // the entry index whose call fails; -1: none
    Names listed;
    Names messages;
  };
  // Bert is disabled yet listed, and Host$ is a workstation trust account and is never listed.
  // With answers of two and a failure at index 4, entries 0 to 3 arrive in two answers and the
  // third call fails, so four names are listed and the error is shown. A failure at index 0 lists
  // nothing.
  const Case cases[] = {
      {"one answer", 0, -1, {"Anna", "Bert", "Carl", "Dora", "Erik"}, {}},
      {"answers of two", 2, -1, {"Anna", "Bert", "Carl", "Dora", "Erik"}, {}},
      {"the first call fails", 2, 0, {}, {"Error while getting account names"}},
      {"a later call fails", 2, 4, {"Anna", "Bert", "Carl", "Dora"}, {"Error while getting account names"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StandInAccounts fresh;
    fresh.Add("Anna");
    fresh.Add("Bert", UF_SCRIPT | UF_NORMAL_ACCOUNT | UF_ACCOUNTDISABLE);
    fresh.Add("Carl");
    fresh.Add("Dora");
    fresh.Add("Erik");
    fresh.Add("Host$", UF_WORKSTATION_TRUST_ACCOUNT);
    if (c.page_size) fresh.SetDword("EnumPageSize", c.page_size);
    if (c.fail_at >= 0) fresh.SetDword("EnumFailAt", static_cast<DWORD>(c.fail_at));
    // Clearing the shown messages lets each case compare only its own.
    fakes.messages.shown.clear();
    StringList list;
    // The returned count must equal the number of names put into the list.
    EXPECT_EQ(form.ListUserAccounts(list), static_cast<int32_t>(c.listed.size()));
    EXPECT_EQ(list.Strings(), c.listed);
    EXPECT_EQ(fakes.messages.shown, c.messages);
    EXPECT_EQ(StandInAccounts::LiveBuffers(), 0);
  }
}

TEST_F(AccountListWin32Test, NamesComeInTheSystemCodePage) {
  // The names' bytes are checked in code page 1252, so any other ANSI code page skips the test.
  if (GetACP() != 1252) GTEST_SKIP() << "the prefix's code page is " << GetACP();
  accounts.Add("J\xF6rg");
  StringList list;
  EXPECT_EQ(form.ListUserAccounts(list), 1);
  EXPECT_EQ(list.Strings(), Names{"J\xF6rg"});
  // Adding the same name again with the Administrators group gives GetUserLocalGroups an entry to
  // find.
  accounts.Add("J\xF6rg", UF_SCRIPT | UF_NORMAL_ACCOUNT, {"Administrators"});
  StringList groups;
  form.GetUserLocalGroups("J\xF6rg", groups);  // widened byte for byte, found in Windows-1252
  EXPECT_EQ(groups.Strings(), Names{"Administrators"});
}

TEST_F(AccountListWin32Test, TheUserWhoRunsTheEditorIsAnAdministratorByItsGroups) {
  std::string name;
  ASSERT_TRUE(system_accounts.CurrentUserName(name));
  EXPECT_EQ(name, UserName());
  EXPECT_FALSE(name.empty());

  struct Case {
    const char* what;
    Names groups;
    Names indirect;
    DWORD status;  // GroupsStatus; 0: none
    bool administrator;
  };
  // Group names match regardless of letter case but not in another language. A nested group
  // counts, and a failed group read counts as not an administrator.
  const Case cases[] = {
      {"a direct member", {"Users", "Administrators"}, {}, 0, true},
      {"a member through a nested group", {"Operators"}, {"Administrators"}, 0, true},
      {"another letter case", {"ADMINISTRATORS"}, {}, 0, true},
      {"another language", {"Administratoren"}, {}, 0, false},
      {"no member", {"Users"}, {}, 0, false},
      {"the groups cannot be read", {"Administrators"}, {}, ERROR_ACCESS_DENIED, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StandInAccounts fresh;
    fresh.Add(name, UF_SCRIPT | UF_NORMAL_ACCOUNT, c.groups, c.indirect);
    if (c.status) fresh.SetDword("GroupsStatus", c.status, name);
    EXPECT_EQ(form.IsUserAdministrator(), c.administrator);
    EXPECT_EQ(StandInAccounts::LiveBuffers(), 0);
  }
  // With no account of the current user's name the check is false, and no case in the whole test
  // showed a message.
  StandInAccounts none;  // the local computer knows no account of that name
  EXPECT_FALSE(form.IsUserAdministrator());
  EXPECT_TRUE(fakes.messages.shown.empty());
}

}  // namespace
}  // namespace tavorin::test
