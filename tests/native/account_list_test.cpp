/*
 * Tests the editor window's account queries on the fakes of EditorFakes. ListUserAccounts fills a
 * list with the normal accounts across every page the fake returns. IsUserAdministrator looks up
 * the groups of the user who runs the editor, and GetUserLocalGroups appends an account's local
 * groups. Each table case builds fresh fakes and a fresh window, so no state carries over between
 * cases.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/editor_support/fake_editor.h"

namespace tavorin::test {
namespace {

using Names = std::vector<std::string>;

// A disabled account keeps the normal-account bit and is still listed. A workstation trust
// account, or one with flags 0, lacks that bit and is left out.
constexpr uint32_t kNormal = 0x201;            // UF_SCRIPT | UF_NORMAL_ACCOUNT
constexpr uint32_t kDisabled = 0x203;          // ... | UF_ACCOUNTDISABLE
constexpr uint32_t kWorkstationTrust = 0x1001;  // UF_SCRIPT | UF_WORKSTATION_TRUST_ACCOUNT
const char* const kEnumError = "Error while getting account names";

class AccountListTest : public EditorTest {};

TEST_F(AccountListTest, ListsTheNormalAccountsOfEveryPage) {
  struct Case {
    const char* what;
    std::vector<UserAccount> accounts;
    size_t page_size;
    std::optional<int> fail_at;  // the failing call, from 0
    Names listed;
    int calls;
    Names messages;
  };
  const std::vector<UserAccount> five = {
      {"Anna", kNormal}, {"Bert", kDisabled}, {"Host$", kWorkstationTrust}, {"Carl", kNormal}, {"Dora", kNormal}};
  // Five accounts in pages of two take three calls, and in pages of one they take five. When call
  // n fails, the accounts of the earlier pages stay listed, no later call is made, and exactly one
  // message is shown.
  const Case cases[] = {
      {"one answer; a disabled account is listed", five, 100, std::nullopt, {"Anna", "Bert", "Carl", "Dora"}, 1, {}},
      {"pages of two", five, 2, std::nullopt, {"Anna", "Bert", "Carl", "Dora"}, 3, {}},
      {"pages of one", five, 1, std::nullopt, {"Anna", "Bert", "Carl", "Dora"}, 5, {}},
      {"no account", {}, 100, std::nullopt, {}, 1, {}},
      {"only accounts of other kinds", {{"Host$", kWorkstationTrust}, {"x", 0}}, 100, std::nullopt, {}, 1, {}},
      {"the first call fails", five, 2, 0, {}, 1, {kEnumError}},
      {"a later call fails", five, 2, 1, {"Anna", "Bert"}, 2, {kEnumError}},
      {"the last call fails", five, 2, 2, {"Anna", "Bert", "Carl"}, 3, {kEnumError}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EditorFakes fresh;
    TForm1 window(fresh.env);
    fresh.accounts.accounts = c.accounts;
    fresh.accounts.page_size = c.page_size;
    fresh.accounts.enum_fail_at = c.fail_at;
    StringList list;
    // The stale entry must be gone afterwards: the list is replaced rather than appended to, and
    // the return value is the count listed.
    list.Add("Stale");
    EXPECT_EQ(window.ListUserAccounts(list), static_cast<int32_t>(c.listed.size()));
    EXPECT_EQ(list.Strings(), c.listed);
    EXPECT_EQ(fresh.accounts.enum_calls, c.calls);
    EXPECT_EQ(fresh.messages.shown, c.messages);
  }
}

TEST_F(AccountListTest, AdministratorByTheGroupsOfTheUserWhoRunsTheEditor) {
  struct Case {
    const char* what;
    std::optional<std::string> user;  // nothing: GetUserNameA fails
    std::u16string looked_up;
    std::vector<std::string> groups;  // of `looked_up`
    std::optional<uint32_t> failure;
    bool administrator;
  };
  // Membership needs the exact group name Administrators, in any letter case. A translated name, a
  // longer name or one with a leading space does not count. The running user's name is widened
  // byte for byte before the lookup.
  const Case cases[] = {
      {"a direct member", "Admin", u"Admin", {"Users", "Administrators"}, std::nullopt, true},
      {"no member", "Admin", u"Admin", {"Users", "Guests"}, std::nullopt, false},
      {"no groups", "Admin", u"Admin", {}, std::nullopt, false},
      {"another letter case", "Admin", u"Admin", {"administrators"}, std::nullopt, true},
      {"upper case", "Admin", u"Admin", {"ADMINISTRATORS"}, std::nullopt, true},
      {"another language", "Admin", u"Admin", {"Administratoren", "Administrateurs"}, std::nullopt, false},
      {"a longer name", "Admin", u"Admin", {"Administrators2", " Administrators"}, std::nullopt, false},
      {"bytes above 127, widened byte for byte", "J\xF6rg\xA0", u"J\u00F6rg\u00A0", {"Administrators"},
       std::nullopt, true},
      {"an unknown user", "Nobody", u"Someone", {"Administrators"}, std::nullopt, false},
      {"the groups cannot be read", "Admin", u"Admin", {"Administrators"}, FakeAccounts::kAccessDenied, false},
      {"GetUserNameA fails", std::nullopt, u"Admin", {"Administrators"}, std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EditorFakes fresh;
    TForm1 window(fresh.env);
    fresh.accounts.user_name = c.user;
    fresh.accounts.groups[c.looked_up] = c.groups;
    fresh.accounts.groups_failure = c.failure;
    EXPECT_EQ(window.IsUserAdministrator(), c.administrator);
    // When GetUserNameA fails, no group lookup is made at all, and no case shows a message.
    EXPECT_EQ(fresh.accounts.group_lookups.size(), c.user ? 1u : 0u);
    EXPECT_TRUE(fresh.messages.shown.empty());
  }
}

TEST_F(AccountListTest, LocalGroupsAreAppended) {
  fakes.accounts.groups[u"Anna"] = {"Users", "Nested"};
  StringList list;
  list.Add("Before");
  form.GetUserLocalGroups("Anna", list);
  form.GetUserLocalGroups("Nobody", list);  // unknown: nothing added, nothing shown
  EXPECT_EQ(list.Strings(), (Names{"Before", "Users", "Nested"}));
  EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(AccountListTest, TheNameHandedToTheSystemHoldsAtMost255Characters) {
  StringList groups;
  form.GetUserLocalGroups(std::string(300, 'a'), groups);
  form.GetUserLocalGroups(std::string("ab\0cd", 5), groups);
  // The name handed over is cut at 255 characters and at its first NUL byte, so the second lookup
  // receives only "ab".
  EXPECT_EQ(fakes.accounts.group_lookups, (std::vector<std::u16string>{std::u16string(255, u'a'), u"ab"}));
}

}  // namespace
}  // namespace tavorin::test
