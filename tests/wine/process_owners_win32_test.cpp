/*
 * Checks the Win32 process API against the live processes of the Wine prefix: enumeration within a
 * capacity, the owner lookup of the test's own process and of an id that no process has, and the
 * module's collection of logged-on users built over that API with every other service faked. The
 * account name from GetUserNameA is the reference that the owner checks compare with.
 */
#include <windows.h>

#include <algorithm>
#include <string>

#include "platform/system/name_compare.h"
#include "platform/system/process_api_win32.h"
#include "tests/service_support/fake_environment.h"

namespace tavorin::test {
namespace {

// Gives the calling account's name, or an empty string when GetUserNameA fails; the tests assert
// it is non-empty before comparing, so an empty owner cannot pass by matching it.
std::string CurrentUser() {
  char name[256];
  DWORD size = sizeof(name);
  return GetUserNameA(name, &size) ? name : "";
}

TEST(Win32ProcessApi, ListsTheRunningProcessesWithinTheCapacity) {
  Win32ProcessApi api;
  std::vector<uint32_t> ids;
  ASSERT_TRUE(api.EnumProcesses(1024, ids));
  EXPECT_NE(std::find(ids.begin(), ids.end(), GetCurrentProcessId()), ids.end());
  EXPECT_LE(ids.size(), 1024u);

  std::vector<uint32_t> first_one;
  // A capacity of one still yields exactly one id while many processes run, so a full buffer
  // truncates the list instead of failing the call.
  ASSERT_TRUE(api.EnumProcesses(1, first_one));
  EXPECT_EQ(first_one.size(), 1u);
}

TEST(Win32ProcessApi, TheOwnProcessBelongsToTheUserWithoutDomain) {
  Win32ProcessApi api;
  const ProcessOwner owner = api.QueryOwner(GetCurrentProcessId());
  EXPECT_EQ(owner.failure, OwnerFailure::kNone);
  ASSERT_FALSE(CurrentUser().empty());
  EXPECT_EQ(owner.name, CurrentUser());
  // The owner comes back as the bare account name, with no domain part before a backslash.
  EXPECT_EQ(owner.name.find('\\'), std::string::npos);
}

TEST(Win32ProcessApi, AnIdOfNoProcessCannotBeOpened) {
  Win32ProcessApi api;
  std::vector<uint32_t> ids;
  ASSERT_TRUE(api.EnumProcesses(1024, ids));
  // A large id that the assertion below proves absent from the enumeration, so the failed open is
  // due to no process having it.
  const uint32_t unused = 0x7FFFFFF0;
  ASSERT_EQ(std::find(ids.begin(), ids.end(), unused), ids.end());
  const ProcessOwner owner = api.QueryOwner(unused);
  EXPECT_EQ(owner.failure, OwnerFailure::kOpenProcess);
  EXPECT_EQ(owner.name, "");
}

TEST(CollectLoggedOnUsersWin32, FindsTheUserOwningThePrefixProcessesOnce) {
  FakeEnvironment fakes;
  Win32ProcessApi processes;
  ServiceEnvironment env{fakes.registry, fakes.clock,    fakes.locale, fakes.files,
                         processes,      fakes.accounts, fakes.power};
  TTavorin module(env);
  module.DebugLevel = 4;
  module.CollectLoggedOnUsers();

  // IndexOfName gives the first matching index, so each name's index equalling its own position
  // shows that no earlier entry matches it.
  EXPECT_GE(IndexOfName(module.LoggedOnUsers, CurrentUser()), 0);
  for (size_t i = 0; i < module.LoggedOnUsers.size(); ++i) {
    const std::string& name = module.LoggedOnUsers[i];
    EXPECT_FALSE(name.empty());
    EXPECT_EQ(IndexOfName(module.LoggedOnUsers, name), static_cast<int>(i)) << name;
  }
}

}  // namespace
}  // namespace tavorin::test
