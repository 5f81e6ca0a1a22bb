/*
 * Runs the service module's LoadConfiguration on the prefix's real registry through Win32Registry,
 * with the clock, files and other services faked. The constructor creates the store's base key in
 * the 32-bit view unless the prefix already holds a store, in which case SetUp skips the test.
 * Tests write raw values below that key with Set and then compare the module's fields and buffered
 * messages.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "platform/system/registry_win32.h"
#include "platform/system/scoped_handle_win32.h"
#include "service/Unit1.h"
#include "tests/service_support/fake_environment.h"
#include "tests/support/registry_writes_win32.h"
#include "tests/wine/test_store.h"

namespace tavorin::test {
namespace {

/// The module on the real registry of the test prefix; everything else faked.
class SettingsLoadWin32Test : public ::testing::Test {
 protected:
  // The constructor runs before SetUp, so base_ is created only when the store was absent,
  // matching the condition under which SetUp lets the test run.
  SettingsLoadWin32Test() {
    if (!store_.WasThere()) {
      base_ = CreateKeyForTest(HKEY_LOCAL_MACHINE, TestStore::kStore, KEY_WOW64_32KEY);
      EXPECT_TRUE(base_);
    }
  }

  void SetUp() override {
    if (store_.WasThere()) GTEST_SKIP() << "the prefix holds a store of its own";
  }

  // An empty subkey means the base key itself; a null name only creates the key without a value.
  void Set(const std::string& subkey, const char* name, DWORD type, const std::string& data) {
    ScopedRegistryKey key = CreateKeyForTest(base_.Get(), subkey);
    ASSERT_TRUE(key);
    if (name) {
      ASSERT_EQ(SetRawValue(key.Get(), name, type, data), ERROR_SUCCESS);
    }
  }
  // Appends the NUL that string data carries in the registry.
  static std::string Sz(const std::string& text) { return text + std::string(1, '\0'); }

  std::vector<std::string> Messages() const { return BufferedMessages(module); }

  TestStore store_;  // before base_, which must be closed before the store goes
  ScopedRegistryKey base_;
  Win32Registry registry;
  FakeEnvironment fakes;
  ServiceEnvironment env{registry,        fakes.clock,    fakes.locale, fakes.files,
                         fakes.processes, fakes.accounts, fakes.power};
  TTavorin module{env};
};

// A value directly under Time_restrictions is not an account, anna has a key but no days, and
// Zed's Time4 is not read because Time3 is missing before it.
TEST_F(SettingsLoadWin32Test, LoadsTheWholeStore) {
  Set("", "Debug", REG_DWORD, std::string("\2\0\0\0", 4));
  Set("", "Path", REG_EXPAND_SZ, Sz("%SystemRoot%\\Logs"));
  Set("Time_restrictions", "Time1", REG_SZ, Sz("ignored"));
  Set("Time_restrictions\\Zed", "Time1", REG_SZ, Sz(std::string(48, '1')));
  Set("Time_restrictions\\Zed", "Time2", REG_EXPAND_SZ, Sz("%USERNAME%"));
  Set("Time_restrictions\\Zed", "Time4", REG_SZ, Sz("after a gap"));
  Set("Time_restrictions\\anna", nullptr, REG_NONE, "");

  module.LoadConfiguration();
  EXPECT_EQ(module.DebugLevel, 2);
  // The path keeps its variable unexpanded and gains a trailing backslash.
  EXPECT_EQ(module.AppPath, "%SystemRoot%\\Logs\\");
  // Accounts arrive in the registry's enumeration order, which ignores case, so anna precedes Zed.
  EXPECT_EQ(module.RestrictedUsers, (std::vector<std::string>{"anna", "Zed"}));
  EXPECT_EQ(module.UserDays, (std::vector<std::vector<std::string>>{{}, {std::string(48, '1'), "%USERNAME%"}}));
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Reading times for user: anna", "Reading times for user: Zed",
                                                  "Time 1 : " + std::string(48, '1'), "Time 2 : %USERNAME%"}));
}

// A Debug value of the wrong type throws a RegistryError before any account is read, leaving the
// level and the account list as they were.
TEST_F(SettingsLoadWin32Test, DebugThatIsNoDwordEndsTheLoad) {
  struct Row {
    DWORD type;
    std::string data;
    const char* error;
  };
  const Row rows[] = {
      {REG_QWORD, std::string("\3\0\0\0\0\0\0\0", 8), "Failed to get data for 'Debug'"},
      {REG_SZ, Sz("3"), "Invalid data type for 'Debug'"},
  };
  Set("Time_restrictions\\Anna", "Time1", REG_SZ, Sz("0"));
  for (const Row& row : rows) {
    Set("", "Debug", row.type, row.data);
    // Set again before each row so that every row checks on its own that the failed load keeps the
    // level.
    module.DebugLevel = 3;
    try {
      module.LoadConfiguration();
      ADD_FAILURE() << "no error for " << row.error;
    } catch (const RegistryError& error) {
      EXPECT_STREQ(error.what(), row.error);
    }
    EXPECT_EQ(module.DebugLevel, 3);
    EXPECT_TRUE(module.RestrictedUsers.empty());
  }
}

}  // namespace
}  // namespace tavorin::test
