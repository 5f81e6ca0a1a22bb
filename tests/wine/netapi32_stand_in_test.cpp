// The test-only netapi32.dll answers as the documented functions do, so that the programs'
// tests under Wine can rely on it.
#include <windows.h>
#include <lm.h>

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/stand-ins/netapi32/stand_in_accounts.h"

namespace tavorin::test {
namespace {

// Frees each buffer the network calls hand back with NetApiBufferFree, even when an expectation
// fails first, so that TearDown's LiveBuffers check can pass.
struct NetBufferFree {
  void operator()(void* buffer) const { NetApiBufferFree(buffer); }
};
using NetBuffer = std::unique_ptr<BYTE, NetBufferFree>;

// Keeps only the low byte of each wide character, which is right only for ASCII text, as all names
// in these tests are.
std::string Narrow(LPCWSTR wide) {
  std::string narrow;
  for (; *wide != L'\0'; ++wide) narrow.push_back(static_cast<char>(*wide));
  return narrow;
}

struct Page {
  NET_API_STATUS status;
  std::vector<std::string> names;
  std::vector<DWORD> flags;
  DWORD total;
};

/// One NetUserEnum call at `level`, leaving the resume handle where the call leaves it.
Page EnumUsers(DWORD level, DWORD filter, DWORD preferred, DWORD& resume) {
  LPBYTE raw = nullptr;
  DWORD read = 0;
  Page page{};
  page.status = NetUserEnum(nullptr, level, filter, &raw, preferred, &read, &page.total, &resume);
  // Takes ownership right after the call so the buffer is freed on return. raw is still read
  // inside the loop, and when the call returns no entries, read stays 0 and nothing is read.
  NetBuffer buffer(raw);
  for (DWORD i = 0; i < read; ++i) {
    // Any level other than 0 is read as USER_INFO_1; entries are expected only at levels 0 and 1.
    if (level == 0) {
      page.names.push_back(Narrow(reinterpret_cast<USER_INFO_0*>(raw)[i].usri0_name));
    } else {
      const USER_INFO_1& info = reinterpret_cast<USER_INFO_1*>(raw)[i];
      page.names.push_back(Narrow(info.usri1_name));
      page.flags.push_back(info.usri1_flags);
    }
  }
  return page;
}

using Names = std::vector<std::string>;

// Six accounts. Host$ is a workstation trust account, so FILTER_NORMAL_ACCOUNT gives five names.
// The tests expect Carl's defaults to be UF_SCRIPT | UF_NORMAL_ACCOUNT with no groups. Dora's
// second list holds groups that count only with LG_INCLUDE_INDIRECT. The GroupsStatus setting
// makes Erik's group lookup fail with ERROR_ACCESS_DENIED.
class StandInTest : public ::testing::Test {
 protected:
  void SetUp() override {
    accounts.Add("Anna", UF_SCRIPT | UF_NORMAL_ACCOUNT, {"Users"});
    accounts.Add("Bert", UF_SCRIPT | UF_NORMAL_ACCOUNT | UF_ACCOUNTDISABLE, {"Administrators", "Users"});
    accounts.Add("Host$", UF_WORKSTATION_TRUST_ACCOUNT);
    accounts.Add("Carl");
    accounts.Add("Dora", UF_SCRIPT | UF_NORMAL_ACCOUNT, {"Operators"}, {"Administrators"});
    accounts.Add("Erik", UF_SCRIPT | UF_NORMAL_ACCOUNT, {"Users"});
    accounts.SetDword("GroupsStatus", ERROR_ACCESS_DENIED, "Erik");
  }
  void TearDown() override { EXPECT_EQ(StandInAccounts::LiveBuffers(), 0); }
  StandInAccounts accounts;
};

// Compares the folder of the loaded netapi32.dll with the folder of the test program, cut at the
// last backslash, to show the loaded DLL sits beside the program.
TEST_F(StandInTest, IsTheLoadedNetapi32) {
  char module_path[MAX_PATH];
  char program_path[MAX_PATH];
  ASSERT_NE(GetModuleHandleA("netapi32.dll"), nullptr);
  GetModuleFileNameA(GetModuleHandleA("netapi32.dll"), module_path, MAX_PATH);
  GetModuleFileNameA(nullptr, program_path, MAX_PATH);
  std::string module(module_path);
  std::string program(program_path);
  EXPECT_EQ(module.substr(0, module.find_last_of('\\')), program.substr(0, program.find_last_of('\\')));
}

// A full enumeration leaves resume at 0, so the level 1 call starts again from the first account.
// Filter 0 also lists Host$, giving six names, and level 2 is refused.
TEST_F(StandInTest, EnumeratesTheNormalAccountsAtLevelsZeroAndOne) {
  DWORD resume = 0;
  const Page level0 = EnumUsers(0, FILTER_NORMAL_ACCOUNT, MAX_PREFERRED_LENGTH, resume);
  EXPECT_EQ(level0.status, NERR_Success);
  EXPECT_EQ(level0.names, (Names{"Anna", "Bert", "Carl", "Dora", "Erik"}));
  EXPECT_EQ(level0.total, 5u);

  const Page level1 = EnumUsers(1, FILTER_NORMAL_ACCOUNT, MAX_PREFERRED_LENGTH, resume);
  EXPECT_EQ(level1.status, NERR_Success);
  EXPECT_EQ(level1.names, (Names{"Anna", "Bert", "Carl", "Dora", "Erik"}));
  EXPECT_EQ(level1.flags, (std::vector<DWORD>{UF_SCRIPT | UF_NORMAL_ACCOUNT,
                                              UF_SCRIPT | UF_NORMAL_ACCOUNT | UF_ACCOUNTDISABLE,
                                              UF_SCRIPT | UF_NORMAL_ACCOUNT, UF_SCRIPT | UF_NORMAL_ACCOUNT,
                                              UF_SCRIPT | UF_NORMAL_ACCOUNT}));
  EXPECT_EQ(resume, 0u);

  EXPECT_EQ(EnumUsers(0, 0, MAX_PREFERRED_LENGTH, resume).names.size(), 6u);
  EXPECT_EQ(EnumUsers(2, FILTER_NORMAL_ACCOUNT, MAX_PREFERRED_LENGTH, resume).status,
            static_cast<NET_API_STATUS>(ERROR_INVALID_LEVEL));
}

// A preferred length of two USER_INFO_1 records and an EnumPageSize of 2 should both split the
// five accounts into pages of 2, 2 and 1. The first two pages come with ERROR_MORE_DATA and a
// nonzero resume handle; the last comes with NERR_Success and resume back at 0.
TEST_F(StandInTest, SmallPagesComeWithMoreDataAndAResumeHandle) {
  struct Case {
    const char* how;
    DWORD preferred;
    DWORD page_size;  // EnumPageSize, 0: not set
  };
  const Case cases[] = {
      {"small preferred length", 2 * sizeof(USER_INFO_1), 0},
      {"page size setting", MAX_PREFERRED_LENGTH, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    if (c.page_size != 0) accounts.SetDword("EnumPageSize", c.page_size);
    DWORD resume = 0;
    const Page first = EnumUsers(1, FILTER_NORMAL_ACCOUNT, c.preferred, resume);
    EXPECT_EQ(first.status, static_cast<NET_API_STATUS>(ERROR_MORE_DATA));
    EXPECT_EQ(first.names, (Names{"Anna", "Bert"}));
    EXPECT_EQ(first.total, 5u);
    EXPECT_NE(resume, 0u);
    const Page second = EnumUsers(1, FILTER_NORMAL_ACCOUNT, c.preferred, resume);
    EXPECT_EQ(second.status, static_cast<NET_API_STATUS>(ERROR_MORE_DATA));
    EXPECT_EQ(second.names, (Names{"Carl", "Dora"}));
    const Page third = EnumUsers(1, FILTER_NORMAL_ACCOUNT, c.preferred, resume);
    EXPECT_EQ(third.status, NERR_Success);
    EXPECT_EQ(third.names, (Names{"Erik"}));
    EXPECT_EQ(resume, 0u);
  }
}

// With pages of two, the first call succeeds. EnumFailAt 2 makes the second call fail. raw and
// read start at nonzero values so the test can show that the failing call sets them to null and 0.
TEST_F(StandInTest, AFailingCallReturnsNoBuffer) {
  accounts.SetDword("EnumPageSize", 2);
  accounts.SetDword("EnumFailAt", 2);
  DWORD resume = 0;
  EXPECT_EQ(EnumUsers(1, FILTER_NORMAL_ACCOUNT, MAX_PREFERRED_LENGTH, resume).status,
            static_cast<NET_API_STATUS>(ERROR_MORE_DATA));
  LPBYTE raw = reinterpret_cast<LPBYTE>(1);
  DWORD read = 7;
  DWORD total = 7;
  EXPECT_EQ(NetUserEnum(nullptr, 1, FILTER_NORMAL_ACCOUNT, &raw, MAX_PREFERRED_LENGTH, &read, &total, &resume),
            static_cast<NET_API_STATUS>(ERROR_ACCESS_DENIED));
  EXPECT_EQ(raw, nullptr);
  EXPECT_EQ(read, 0u);
}

TEST_F(StandInTest, NoAccountsGiveSuccessWithoutEntries) {
  StandInAccounts none;  // clears the program's accounts
  DWORD resume = 0;
  const Page page = EnumUsers(1, FILTER_NORMAL_ACCOUNT, MAX_PREFERRED_LENGTH, resume);
  EXPECT_EQ(page.status, NERR_Success);
  EXPECT_TRUE(page.names.empty());
}

// The account name matches in any letter case. LG_INCLUDE_INDIRECT adds the indirect groups after
// the direct ones, and without the flag only the direct groups come back. Failing calls, for Erik
// and for an unknown name, must give no entries.
TEST_F(StandInTest, LocalGroupsOfAnAccount) {
  struct Case {
    LPCWSTR account;
    DWORD flags;
    NET_API_STATUS status;
    Names groups;
  };
  const Case cases[] = {
      {L"Bert", LG_INCLUDE_INDIRECT, NERR_Success, {"Administrators", "Users"}},
      {L"bert", LG_INCLUDE_INDIRECT, NERR_Success, {"Administrators", "Users"}},
      {L"Carl", LG_INCLUDE_INDIRECT, NERR_Success, {}},
      {L"Dora", LG_INCLUDE_INDIRECT, NERR_Success, {"Operators", "Administrators"}},
      {L"Dora", 0, NERR_Success, {"Operators"}},
      {L"Erik", LG_INCLUDE_INDIRECT, ERROR_ACCESS_DENIED, {}},
      {L"Nobody", LG_INCLUDE_INDIRECT, NERR_UserNotFound, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Narrow(c.account));
    LPBYTE raw = nullptr;
    DWORD read = 0;
    DWORD total = 0;
    EXPECT_EQ(NetUserGetLocalGroups(nullptr, c.account, 0, c.flags, &raw, MAX_PREFERRED_LENGTH, &read, &total),
              c.status);
    NetBuffer buffer(raw);
    Names groups;
    for (DWORD i = 0; i < read; ++i) {
      groups.push_back(Narrow(reinterpret_cast<LOCALGROUP_USERS_INFO_0*>(raw)[i].lgrui0_name));
    }
    EXPECT_EQ(groups, c.groups);
  }
}

// A level 1020 record of UNITS_PER_WEEK bits is 21 bytes, filled here with 0 through 20. "anna"
// must store them on Anna, since names match in any case. An unknown name gives NERR_UserNotFound,
// and level 1003 is refused and stores nothing for Bert.
TEST_F(StandInTest, SetInfoRecordsTheLogonHoursAtLevel1020Only) {
  BYTE hours[21];
  for (int i = 0; i < 21; ++i) hours[i] = static_cast<BYTE>(i);
  USER_INFO_1020 record{UNITS_PER_WEEK, hours};
  EXPECT_EQ(NetUserSetInfo(nullptr, L"anna", 1020, reinterpret_cast<LPBYTE>(&record), nullptr), NERR_Success);
  EXPECT_EQ(accounts.LogonHours("Anna"), std::vector<BYTE>(hours, hours + 21));

  EXPECT_EQ(NetUserSetInfo(nullptr, L"Nobody", 1020, reinterpret_cast<LPBYTE>(&record), nullptr),
            static_cast<NET_API_STATUS>(NERR_UserNotFound));
  EXPECT_EQ(NetUserSetInfo(nullptr, L"Bert", 1003, reinterpret_cast<LPBYTE>(&record), nullptr),
            static_cast<NET_API_STATUS>(ERROR_INVALID_LEVEL));
  EXPECT_FALSE(accounts.LogonHours("Bert").has_value());
}

}  // namespace
}  // namespace tavorin::test
