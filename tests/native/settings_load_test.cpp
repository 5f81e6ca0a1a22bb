/*
 * Checks how the module's LoadConfiguration reads its settings from a fake registry: the debug
 * level and application path from the base key, then one account per subkey of the restrictions
 * key with its numbered day texts. Each load empties the restricted-user and day lists before any
 * read, so nothing stale survives even a failed load. A value of the wrong type throws
 * RegistryError and keeps whatever this load had set so far. Log lines are buffered and gated by
 * the level this load read, and RefusingOpenRegistry wraps the fake so that one key exists yet
 * fails a read-only open.
 */
#include <gtest/gtest.h>

#include "common/schedule_store.h"
#include "platform/system/name_compare.h"
#include "tests/service_support/fake_environment.h"

namespace tavorin::test {
namespace {

const std::string kBase = store::kBaseKey;
const std::string kRestrictions = store::kRestrictionsKey;
// These are the exact buffered lines the tests compare against. kRestrictionsUnreadable ends in a
// space, so only a line with that space matches.
const std::string kDebugMissing = "ERROR:Unable to read debug level from \\SOFTWARE\\Brelmik\\Tavorin\\";
const std::string kPathMissing = "ERROR:Unable to read application path from \\SOFTWARE\\Brelmik\\Tavorin\\";
const std::string kRestrictionsUnreadable = "ERROR:Not possible to read restricted users ";

// A day text of 48 copies of one character. The loader keeps day texts as stored, so this length
// is only what the tests use, not something checked.
std::string Day(char c) { return std::string(48, c); }

/// A registry whose read-only open of one key is refused although the key exists, as when
/// it is removed between the existence test and the open.
class RefusingOpenRegistry : public RegistryFactory {
 public:
  RefusingOpenRegistry(RegistryFactory& inner, std::string refused) : inner_(inner), refused_(std::move(refused)) {}

  // Each opened Registry is wrapped with a reference to refused_, so the wrappers must not outlive
  // this factory.
  std::unique_ptr<Registry> Open(uint32_t access) override {
    return std::make_unique<Access>(inner_.Open(access), refused_);
  }

 private:
  class Access : public Registry {
   public:
    Access(std::unique_ptr<Registry> inner, const std::string& refused) : inner_(std::move(inner)), refused_(refused) {}
    bool KeyExists(const std::string& path) override { return inner_->KeyExists(path); }
    // Only the read-only open is refused, with the path compared by SameName. KeyExists still
    // answers yes, which gives the case of a key that exists when tested but cannot be read.
    bool OpenKeyReadOnly(const std::string& path) override {
      return !SameName(path, refused_) && inner_->OpenKeyReadOnly(path);
    }
    bool ValueExists(const std::string& name) override { return inner_->ValueExists(name); }
    int32_t ReadInteger(const std::string& name) override { return inner_->ReadInteger(name); }
    std::string ReadString(const std::string& name) override { return inner_->ReadString(name); }
    std::vector<std::string> GetKeyNames() override { return inner_->GetKeyNames(); }
    void CloseKey() override { inner_->CloseKey(); }
    // OpenKey and the writing calls pass straight through, so the fakes can still be set up
    // through this wrapper.
    bool OpenKey(const std::string& path, bool can_create) override { return inner_->OpenKey(path, can_create); }
    void WriteString(const std::string& name, const std::string& text) override { inner_->WriteString(name, text); }
    std::vector<std::string> GetValueNames() override { return inner_->GetValueNames(); }
    bool DeleteValue(const std::string& name) override { return inner_->DeleteValue(name); }
    bool DeleteKey(const std::string& path) override { return inner_->DeleteKey(path); }

   private:
    std::unique_ptr<Registry> inner_;
    const std::string& refused_;
  };

  RegistryFactory& inner_;
  std::string refused_;
};

// The module, the fakes and BufferedMessages come from ServiceTest.
class SettingsLoadTest : public ServiceTest {
 protected:
  /// Lists as an earlier load left them, which every load must empty first.
  void StaleLists() {
    module.RestrictedUsers = {"Stale"};
    module.UserDays = {{Day('1')}};
  }

  void Settings(int32_t debug, const std::string& path) {
    // The level is stored as a DWORD, so a negative level goes in as its two's-complement bits,
    // for example -1 as 0xFFFFFFFF.
    fakes.registry.SetDword(kBase, store::kDebugValue, static_cast<uint32_t>(debug));
    fakes.registry.SetString(kBase, store::kPathValue, path);
  }

  void Account(const std::string& name, const std::vector<std::string>& days) {
    // The account key is created even for an empty day list, and days are named from 1 with no
    // gap, which is the shape the loader reads until the first missing day.
    fakes.registry.CreateKey(store::AccountKey(name));
    for (size_t i = 0; i < days.size(); ++i) {
      fakes.registry.SetString(store::AccountKey(name), store::DayValueName(static_cast<int>(i + 1)), days[i]);
    }
  }

  void ExpectListsEmpty() const {
    EXPECT_TRUE(module.RestrictedUsers.empty());
    EXPECT_TRUE(module.UserDays.empty());
  }
};

// Without a base key, the level and path keep their values and nothing is logged, but the lists
// are still emptied, since emptying comes before any read.
TEST_F(SettingsLoadTest, NoBaseKeyKeepsLevelAndPathAndLogsNothing) {
  const std::string app_path = module.AppPath;
  module.DebugLevel = 4;  // not the level the module starts with, which a load might set
  StaleLists();
  module.LoadConfiguration();
  EXPECT_EQ(module.DebugLevel, 4);
  EXPECT_EQ(module.AppPath, app_path);
  ExpectListsEmpty();
  EXPECT_TRUE(module.LogLines.empty());
}

// With a path but no debug value, the level becomes 1 whatever it was before, including 0 and
// negative values. The missing-debug line is logged each time, even when the earlier level was 0.
TEST_F(SettingsLoadTest, BaseKeyWithoutDebugSetsLevelOneAndAlwaysLogs) {
  fakes.registry.SetString(kBase, store::kPathValue, "C:\\Tavorin\\");
  for (int32_t before : {0, 2, -3}) {
    module.DebugLevel = before;
    module.LogLines.clear();
    module.LoadConfiguration();
    EXPECT_EQ(module.DebugLevel, 1) << before;
    EXPECT_EQ(module.AppPath, "C:\\Tavorin\\") << before;
    EXPECT_EQ(BufferedMessages(), std::vector<std::string>{kDebugMissing}) << before;
  }
}

// With both values missing, the level becomes 1 first, so the path line that follows passes the
// level gate and both lines are logged, debug before path.
TEST_F(SettingsLoadTest, EmptyBaseKeyLogsBothSettingsMissing) {
  fakes.registry.CreateKey(kBase);
  module.LoadConfiguration();
  EXPECT_EQ(module.DebugLevel, 1);
  EXPECT_EQ(module.AppPath, "");
  EXPECT_EQ(BufferedMessages(), (std::vector<std::string>{kDebugMissing, kPathMissing}));
}

// A missing path empties AppPath even when it held an old value. The path line is logged for any
// level read other than 0, negative levels included.
TEST_F(SettingsLoadTest, PathMissingLogsUnderGateNonzero) {
  struct Row {
    int32_t debug;
    bool logged;
  };
  for (Row row : {Row{0, false}, Row{1, true}, Row{-1, true}, Row{4, true}}) {
    fakes.registry.SetDword(kBase, store::kDebugValue, static_cast<uint32_t>(row.debug));
    module.LogLines.clear();
    module.AppPath = "C:\\Old\\";
    module.LoadConfiguration();
    EXPECT_EQ(module.DebugLevel, row.debug);
    EXPECT_EQ(module.AppPath, "") << row.debug;
    EXPECT_EQ(BufferedMessages(), row.logged ? std::vector<std::string>{kPathMissing} : std::vector<std::string>{})
        << row.debug;
  }
}

// The DWORD's bits become the signed level: 0xFFFFFFFF reads as -1, and 0x80000000 as the smallest
// int32.
TEST_F(SettingsLoadTest, DebugIsReadAsSigned32Bits) {
  for (uint32_t bits : {0u, 3u, 0xFFFFFFFFu, 0x80000000u}) {
    fakes.registry.SetDword(kBase, store::kDebugValue, bits);
    module.LoadConfiguration();
    EXPECT_EQ(module.DebugLevel, static_cast<int32_t>(bits));
  }
}

// A folder ending in '/' gets a backslash on Windows; the native build takes '/' for one, so
// that case is checked under Wine.
TEST_F(SettingsLoadTest, PathGetsOneTrailingBackslash) {
  struct Row {
    RegistryType type;
    std::string data;  // raw, as stored
    std::string app_path;
  };
  // Rows traced: the data is read up to its first NUL, and one backslash is added only when the
  // text does not already end with one. A path ending in two backslashes stays as stored, data
  // with nothing before a NUL (or no data at all) gives a lone backslash, and an expandable string
  // is not expanded.
  const Row rows[] = {
      {RegistryType::kString, std::string("C:\\Tavorin\0", 11), "C:\\Tavorin\\"},
      {RegistryType::kString, std::string("C:\\Tavorin\\\0", 12), "C:\\Tavorin\\"},
      {RegistryType::kString, std::string("C:\\Tavorin\\\\\0", 13), "C:\\Tavorin\\\\"},
      {RegistryType::kString, std::string("\0", 1), "\\"},
      {RegistryType::kString, "", "\\"},                       // a value without data
      {RegistryType::kDword, "", "\\"},                        // without data, whatever its type
      {RegistryType::kString, "C:\\NoNul", "C:\\NoNul\\"},
      {RegistryType::kString, std::string("C:\\Log\0\\tail\0", 13), "C:\\Log\\"},  // up to the first NUL
      {RegistryType::kExpandString, std::string("%SystemRoot%\\Tavorin\0", 21), "%SystemRoot%\\Tavorin\\"},
  };
  // A valid debug value keeps the missing-debug line out of the log, and with no accounts, level 2
  // logs nothing either.
  fakes.registry.SetDword(kBase, store::kDebugValue, 2);
  for (const Row& row : rows) {
    fakes.registry.SetRaw(kBase, store::kPathValue, row.type, row.data);
    module.LoadConfiguration();
    EXPECT_EQ(module.AppPath, row.app_path) << row.data;
  }
  EXPECT_TRUE(module.LogLines.empty());
}

TEST_F(SettingsLoadTest, WrongTypeOfDebugEndsEveryLoadWithTheError) {
  struct Row {
    RegistryType type;
    std::string data;
    std::string error;
  };
  // Which of the two errors comes depends on the data's type and length together: the rows pin
  // both cases, a 2-byte string and a 4-byte binary against an 8-byte QWORD and a 9-byte string.
  const Row rows[] = {
      {RegistryType::kString, std::string("3\0", 2), "Invalid data type for 'Debug'"},
      {RegistryType::kBinary, std::string("\3\0\0\0", 4), "Invalid data type for 'Debug'"},
      {RegistryType::kQword, std::string("\3\0\0\0\0\0\0\0", 8), "Failed to get data for 'Debug'"},
      {RegistryType::kString, std::string("12345678\0", 9), "Failed to get data for 'Debug'"},
  };
  // A valid path and an account are stored, so a load that got past the debug value would have
  // changed the path and filled the lists.
  Settings(2, "C:\\Tavorin");
  Account("Anna", {Day('0')});
  for (const Row& row : rows) {
    fakes.registry.SetRaw(kBase, store::kDebugValue, row.type, row.data);
    for (int load = 0; load < 2; ++load) {  // the next load ends the same way
      // These are reset before each load so the checks after it show where the throw came: after
      // the lists were emptied, before the level and path were assigned.
      module.DebugLevel = 3;
      module.AppPath = "C:\\Old\\";
      StaleLists();
      try {
        module.LoadConfiguration();
        ADD_FAILURE() << "no error for " << row.error;
      } catch (const RegistryError& error) {
        EXPECT_EQ(std::string(error.what()), row.error);
      }
      EXPECT_EQ(module.DebugLevel, 3);
      EXPECT_EQ(module.AppPath, "C:\\Old\\");
      ExpectListsEmpty();
    }
  }
  // No row logs a line, since the throw comes before anything is written to the log.
  EXPECT_TRUE(module.LogLines.empty());
}

TEST_F(SettingsLoadTest, WrongTypeOfPathEndsTheLoadAfterTheLevel) {
  // A DWORD path is the wrong type. The level read earlier in the same load stays at 4, while
  // AppPath keeps its old value.
  fakes.registry.SetDword(kBase, store::kDebugValue, 4);
  fakes.registry.SetDword(kBase, store::kPathValue, 7);
  module.AppPath = "C:\\Old\\";
  // The inner catch checks the message and rethrows, so EXPECT_THROW still sees the RegistryError
  // type.
  EXPECT_THROW(
      {
        try {
          module.LoadConfiguration();
        } catch (const RegistryError& error) {
          EXPECT_STREQ(error.what(), "Invalid data type for 'Path'");
          throw;
        }
      },
      RegistryError);
  EXPECT_EQ(module.DebugLevel, 4);
  EXPECT_EQ(module.AppPath, "C:\\Old\\");
}

TEST_F(SettingsLoadTest, AccountsInEnumerationOrderWithTheirDays) {
  Settings(2, "C:\\Tavorin");
  // Short or odd texts such as "0" and "abc" are kept as they are. An account with no days still
  // gets an entry, an empty day list at the same index as its name.
  const std::vector<std::string> week = {Day('0'), Day('1'), "0", "abc", Day('0'), Day('1'), Day('0')};
  Account("Zed", week);
  Account("anna", {});
  StaleLists();
  module.LoadConfiguration();
  EXPECT_EQ(module.RestrictedUsers, (std::vector<std::string>{"Zed", "anna"}));
  ASSERT_EQ(module.UserDays.size(), 2u);
  EXPECT_EQ(module.UserDays[0], week);
  EXPECT_TRUE(module.UserDays[1].empty());
  std::vector<std::string> expected = {"Reading times for user: Zed"};
  // Each day is logged as "Time N : text", with N counted from 1, after the account's heading
  // line.
  for (size_t i = 0; i < week.size(); ++i) expected.push_back("Time " + std::to_string(i + 1) + " : " + week[i]);
  expected.push_back("Reading times for user: anna");
  EXPECT_EQ(BufferedMessages(), expected);
}

TEST_F(SettingsLoadTest, FirstMissingDayEndsTheList) {
  Settings(1, "C:\\Tavorin");
  fakes.registry.CreateKey(store::AccountKey("Anna"));
  // Days 1, 2 and 4 are stored. Reading stops at the missing day 3, so day 4 is never read.
  for (int n : {1, 2, 4}) fakes.registry.SetString(store::AccountKey("Anna"), store::DayValueName(n), Day('0' + n));
  module.LoadConfiguration();
  ASSERT_EQ(module.UserDays.size(), 1u);
  EXPECT_EQ(module.UserDays[0], (std::vector<std::string>{Day('1'), Day('2')}));
}

// There is no cap at seven days. Nine days are read and logged, giving one heading plus nine day
// lines, ten messages.
TEST_F(SettingsLoadTest, DaysBeyondSevenAreReadAndLogged) {
  Settings(2, "C:\\Tavorin");
  std::vector<std::string> days;
  for (int n = 1; n <= 9; ++n) days.push_back("day " + std::to_string(n));
  Account("Anna", days);
  module.LoadConfiguration();
  ASSERT_EQ(module.UserDays.size(), 1u);
  EXPECT_EQ(module.UserDays[0], days);
  const std::vector<std::string> messages = BufferedMessages();
  ASSERT_EQ(messages.size(), 10u);
  EXPECT_EQ(messages[9], "Time 9 : day 9");
}

// Each value is traced: an expandable string stays unexpanded, a DWORD without data reads as
// empty, a string stops at its first NUL, and an empty string is kept. Level 1 keeps the account
// lines out of the log.
TEST_F(SettingsLoadTest, DayTextsAreKeptAsStored) {
  Settings(1, "C:\\Tavorin");
  const std::string key = store::AccountKey("Anna");
  fakes.registry.SetString(key, "Time1", "0101010101");
  fakes.registry.SetString(key, "Time2", std::string(20, '0') + "forbidden" + std::string(19, '1'));
  fakes.registry.SetString(key, "Time3", "%USERPROFILE%\\x", RegistryType::kExpandString);
  fakes.registry.SetRaw(key, "Time4", RegistryType::kDword, "");  // no data reads as empty
  fakes.registry.SetRaw(key, "Time5", RegistryType::kString, std::string("0011\0" "1111", 9));
  fakes.registry.SetString(key, "Time6", "");
  module.LoadConfiguration();
  ASSERT_EQ(module.UserDays.size(), 1u);
  EXPECT_EQ(module.UserDays[0],
            (std::vector<std::string>{"0101010101", std::string(20, '0') + "forbidden" + std::string(19, '1'),
                                      "%USERPROFILE%\\x", "", "0011", ""}));
  EXPECT_TRUE(module.LogLines.empty());
}

TEST_F(SettingsLoadTest, AccountMessagesUnderGateTwo) {
  Account("Anna", {Day('0')});
  for (int32_t level : {-2, -1, 1, 2, 3}) {
    fakes.registry.SetDword(kBase, store::kDebugValue, static_cast<uint32_t>(level));
    fakes.registry.SetString(kBase, store::kPathValue, "C:\\");
    module.LogLines.clear();
    module.LoadConfiguration();
    // Account lines need a level of at least 2 or at most -2. Here that is two lines, the heading
    // plus the one day.
    const bool open = level <= -2 || level >= 2;
    EXPECT_EQ(BufferedMessages().size(), open ? 2u : 0u) << level;
  }
}

// Values stored directly under the restrictions key are not accounts; only subkeys count. A subkey
// with no days still yields a name and an empty day list.
TEST_F(SettingsLoadTest, ValuesDirectlyInTimeRestrictionsAreIgnored) {
  Settings(2, "C:\\Tavorin");
  fakes.registry.SetString(kRestrictions, "Time1", Day('1'));
  fakes.registry.SetString(kRestrictions, "Anna", Day('1'));
  module.LoadConfiguration();
  ExpectListsEmpty();
  Account("Bob", {});
  module.LoadConfiguration();
  EXPECT_EQ(module.RestrictedUsers, std::vector<std::string>{"Bob"});
  EXPECT_EQ(module.UserDays, std::vector<std::vector<std::string>>{{}});
}

TEST_F(SettingsLoadTest, AccountKeyThatDoesNotOpenGetsAnEmptyDayList) {
  Settings(2, "C:\\Tavorin");
  Account("Anna", {Day('1')});
  Account("Bob", {Day('1'), Day('1')});
  Account("Carl", {Day('0')});
  // Denying the query right makes the second account's key fail to open. That account still
  // appears, with an empty day list and only its heading logged, and the accounts after it are
  // read as usual.
  fakes.registry.DenyAccess(store::AccountKey("Bob"), kKeyQueryValue);
  module.LoadConfiguration();
  EXPECT_EQ(module.RestrictedUsers, (std::vector<std::string>{"Anna", "Bob", "Carl"}));
  EXPECT_EQ(module.UserDays, (std::vector<std::vector<std::string>>{{Day('1')}, {}, {Day('0')}}));
  EXPECT_EQ(BufferedMessages(), (std::vector<std::string>{"Reading times for user: Anna", "Time 1 : " + Day('1'),
                                                  "Reading times for user: Bob", "Reading times for user: Carl",
                                                  "Time 1 : " + Day('0')}));
}

TEST_F(SettingsLoadTest, KeysThatExistButDoNotOpenReadOnly) {
  struct Row {
    std::string refused;
    int32_t debug;  // the store's value, read when the base key opens
    int32_t level;
    std::string app_path;
    std::vector<std::string> users;
    std::vector<std::string> messages;
  };
  // Rows traced: a refused restrictions key leaves the lists empty and logs the unreadable line at
  // level 2 but not at level 1. A refused base key is handled like missing values: level 1, an
  // empty path and both missing lines, even though 3 is stored. The restrictions key is still read
  // in that case, but at level 1 the account lines stay out of the log.
  const Row rows[] = {
      {kRestrictions, 2, 2, "C:\\Tavorin\\", {}, {kRestrictionsUnreadable}},
      {kRestrictions, 1, 1, "C:\\Tavorin\\", {}, {}},
      {kBase, 3, 1, "", {"Anna"}, {kDebugMissing, kPathMissing}},
  };
  Account("Anna", {});
  for (const Row& row : rows) {
    Settings(row.debug, "C:\\Tavorin");
    RefusingOpenRegistry registry(fakes.registry, row.refused);
    // A fresh module is built over the refusing registry and the fixture's other fakes, since the
    // fixture's own module reads the unwrapped registry.
    ServiceEnvironment env{registry, fakes.clock, fakes.locale, fakes.files, fakes.processes, fakes.accounts,
                           fakes.power};
    TTavorin refused_module(env);
    refused_module.AppPath = "C:\\Old\\";
    refused_module.LoadConfiguration();
    EXPECT_EQ(refused_module.DebugLevel, row.level) << row.refused;
    EXPECT_EQ(refused_module.AppPath, row.app_path) << row.refused;
    EXPECT_EQ(refused_module.RestrictedUsers, row.users) << row.refused;
    EXPECT_EQ(refused_module.UserDays.size(), row.users.size()) << row.refused;
    EXPECT_EQ(test::BufferedMessages(refused_module), row.messages) << row.refused << " " << row.debug;
  }
}

TEST_F(SettingsLoadTest, WrongTypeOfDayEndsTheLoadKeepingEarlierAccounts) {
  // The names are collected before any days are read, so all three names stay listed. UserDays,
  // however, keeps only the first account's days: the second account's first day was read and
  // logged, but its list was not kept once its second day threw. The level and path from this load
  // are kept.
  Settings(2, "C:\\Tavorin");
  Account("Anna", {Day('1'), Day('0')});
  Account("Bob", {Day('1')});
  fakes.registry.SetDword(store::AccountKey("Bob"), "Time2", 5);
  Account("Carl", {Day('0')});
  try {
    module.LoadConfiguration();
    ADD_FAILURE() << "no error";
  } catch (const RegistryError& error) {
    EXPECT_STREQ(error.what(), "Invalid data type for 'Time2'");
  }
  EXPECT_EQ(module.RestrictedUsers, (std::vector<std::string>{"Anna", "Bob", "Carl"}));
  EXPECT_EQ(module.UserDays, (std::vector<std::vector<std::string>>{{Day('1'), Day('0')}}));
  EXPECT_EQ(module.DebugLevel, 2);
  EXPECT_EQ(module.AppPath, "C:\\Tavorin\\");
  EXPECT_EQ(BufferedMessages().back(), "Time 1 : " + Day('1'));  // Bob's first day, read before the failure
}

TEST_F(SettingsLoadTest, RemovedAccountDropsOutAtTheNextLoad) {
  Settings(2, "C:\\Tavorin");
  Account("Anna", {Day('1')});
  Account("Bob", {Day('0')});
  module.LoadConfiguration();
  // The lists are rebuilt from the registry at each load, so a deleted key simply drops out.
  fakes.registry.DeleteKey(store::AccountKey("Anna"));
  module.LoadConfiguration();
  EXPECT_EQ(module.RestrictedUsers, std::vector<std::string>{"Bob"});
  EXPECT_EQ(module.UserDays, (std::vector<std::vector<std::string>>{{Day('0')}}));
}

TEST_F(SettingsLoadTest, ClearRestrictionsEmptiesBothLists) {
  module.RestrictedUsers = {"Anna", "Bob"};
  module.UserDays = {{Day('1')}, {}};
  module.ClearRestrictions();
  ExpectListsEmpty();
}

}  // namespace
}  // namespace tavorin::test
