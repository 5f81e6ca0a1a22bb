// The window's schedule load, save and removal on the real registry of the test prefix.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "editor/Unit1.h"
#include "platform/system/registry_win32.h"
#include "platform/system/scoped_handle_win32.h"
#include "tests/editor_support/fake_editor.h"
#include "tests/support/registry_error_of.h"
#include "tests/support/registry_writes_win32.h"
#include "tests/wine/key_security.h"
#include "tests/wine/test_store.h"

namespace tavorin::test {
namespace {

// Path of the accounts' key relative to HKEY_LOCAL_MACHINE, as Create32 and Open32 take it.
constexpr const char* kRestrictions = TestStore::kRestrictions;
// A 48-slot day: 20 ones, 20 zeros, then 8 ones.
const std::string kPattern = std::string(20, '1') + std::string(20, '0') + std::string(8, '1');

// Returns the handle even when creation failed, so callers can go on and only see the failure
// reported.
ScopedRegistryKey Create32(const std::string& path) {
  ScopedRegistryKey key = CreateKeyForTest(HKEY_LOCAL_MACHINE, path, KEY_WOW64_32KEY);
  EXPECT_TRUE(key);
  return key;
}

/// The window on the real registry, everything else faked; the store is the test's alone.
class ScheduleStoreAccessWin32Test : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's writes and removals would touch a store that the prefix already holds, so the
    // test is skipped instead.
    if (store_.WasThere()) GTEST_SKIP() << "the prefix holds a store of its own";
  }

  struct Raw {
    DWORD type;
    std::string data;
    friend bool operator==(const Raw&, const Raw&) = default;
  };
  // Raw type and bytes of a value read through the 32-bit view, up to 256 bytes; a missing key or
  // value gives REG_NONE with empty data.
  static Raw Read(const std::string& key, const char* name) {
    ScopedRegistryKey opened = Open32(key);
    Raw raw{REG_NONE, std::string(256, '\0')};
    DWORD size = static_cast<DWORD>(raw.data.size());
    if (!opened || RegQueryValueExA(opened.Get(), name, nullptr, &raw.type, reinterpret_cast<BYTE*>(raw.data.data()),
                                    &size) != ERROR_SUCCESS) {
      return {REG_NONE, ""};
    }
    // Trimmed to the bytes written, which for strings includes the terminating NUL.
    raw.data.resize(size);
    return raw;
  }

  TestStore store_;
  Win32Registry registry;
  EditorFakes fakes;
  // Members are initialised in declaration order, so registry and fakes exist before env, and env
  // before form.
  EditorEnvironment env{registry, fakes.accounts, fakes.messages, fakes.files, fakes.versions, fakes.shell, kFakeProgramPath};
  TForm1 form{env};
};

TEST_F(ScheduleStoreAccessWin32Test, SaveLoadAndRemoveInThe32BitView) {
  // Rows 1 to 7 are the days 1 to 7; row 2 alone is all zeros, which the check below expects for
  // Time2 only.
  FillSchedule(form.Schedule, {kPattern, kPattern, std::string(48, '0'), kPattern, kPattern, kPattern, kPattern, kPattern});
  form.SaveUserSchedule("Anna");  // not even the base key was there
  const std::string anna = std::string(kRestrictions) + "\\Anna";
  for (int day = 1; day <= 7; ++day) {
    EXPECT_EQ(Read(anna, store::DayValueName(day).c_str()),
              (Raw{REG_SZ, (day == 2 ? std::string(48, '0') : kPattern) + std::string(1, '\0')}))
        << day;
  }
  // Under Wine64 the 32-bit view of SOFTWARE is its Wow6432Node.
  ScopedRegistryKey seen64;
  EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Wow6432Node\\Brelmik\\Tavorin\\Time_restrictions\\Anna", 0,
                          KEY_READ | KEY_WOW64_64KEY, seen64.Receive()),
            ERROR_SUCCESS);

  {
    ScopedRegistryKey key = Open32(anna, KEY_SET_VALUE);
    // Turning Time3 into a DWORD makes the next load fail at that day.
    SetDwordValue(key.Get(), "Time3", 1);
  }
  TForm1 other(env);
  other.Schedule[0][0] = 1;
  // The lower-case account name still finds the key Anna.
  EXPECT_EQ(RegistryErrorOf([&] { other.LoadUserSchedule("anna"); }), "Invalid data type for 'Time3'");
  EXPECT_EQ(RowText(other.Schedule, 1), kPattern);
  EXPECT_EQ(RowText(other.Schedule, 2), std::string(48, '0'));
  EXPECT_EQ(RowText(other.Schedule, 4), std::string(48, '0'));  // not read after the error
  // Row 0 is not written by the load, so the value set before it survives.
  EXPECT_EQ(other.Schedule[0][0], 1);

  Create32(anna + "\\Sub\\Deeper");
  Create32(std::string(kRestrictions) + "\\Bert");
  // Removal by an upper-case name deletes Anna with its nested subkeys and leaves Bert.
  form.RemoveUserSchedule("ANNA");
  EXPECT_FALSE(Open32(anna).IsValid());
  EXPECT_TRUE(Open32(std::string(kRestrictions) + "\\Bert").IsValid());
  other.LoadUserSchedule("Anna");
  EXPECT_EQ(RowText(other.Schedule, 0), std::string(48, '0'));  // no key: every flag reset
  EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(ScheduleStoreAccessWin32Test, ASaveThatCannotCreateTheAccountsKeyWritesNothing) {
  // The accounts' key exists but its DACL lacks KEY_CREATE_SUB_KEY, so Anna's key cannot be
  // created below it.
  ScopedRegistryKey restrictions = Create32(kRestrictions);
  ASSERT_TRUE(GrantEveryoneOnly(restrictions.Get(), KEY_READ));  // no KEY_CREATE_SUB_KEY

  FillSchedule(form.Schedule, std::vector<std::string>(8, kPattern));
  // The failed save throws no registry error and shows no message.
  EXPECT_EQ(RegistryErrorOf([&] { form.SaveUserSchedule("Anna"); }), "");
  EXPECT_FALSE(Open32(std::string(kRestrictions) + "\\Anna").IsValid());
  // Starts at one so that a query leaving it unwritten could not pass the zero check.
  DWORD values = 1;
  EXPECT_EQ(RegQueryInfoKeyA(restrictions.Get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values,
                             nullptr, nullptr, nullptr, nullptr),
            ERROR_SUCCESS);
  EXPECT_EQ(values, 0u);
  EXPECT_TRUE(fakes.messages.shown.empty());

  GrantEverything(restrictions.Get());  // so that the store can go
}

}  // namespace
}  // namespace tavorin::test
