/*
 * Checks how the editor form loads, saves and removes an account's weekly schedule in an in-memory
 * registry. It covers which day values are read and when reading stops, what is written and with
 * which type, and what is deleted. It also covers which errors escape, which failures stay silent,
 * and which access masks each operation opens keys with. Each test seeds keys through Store, runs
 * LoadUserSchedule, SaveUserSchedule or RemoveUserSchedule, then compares key values, Schedule
 * rows and the recorded open masks. Cases that need an untouched store or a denial build their own
 * EditorFakes and TForm1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/schedule_store.h"
#include "tests/editor_support/fake_editor.h"
#include "tests/support/registry_error_of.h"

namespace tavorin::test {
namespace {

const std::string kAnna = store::AccountKey("Anna");
const std::string kAllowed(48, '0');
const std::string kForbidden(48, '1');
// A day that differs from both, so that a loaded row shows.
const std::string kPattern = std::string(12, '1') + std::string(24, '0') + std::string(12, '1');

// Appends one NUL, the terminator that stored REG_SZ data carries. Sz(Sz(p)) gives the double NUL
// that ends a multi-string.
std::string Sz(const std::string& text) { return text + std::string(1, '\0'); }

struct StoredValue {
  std::string name;
  RegistryType type;
  // Bytes exactly as stored, NULs included, with no terminator added.
  std::string data;  // raw
};

class ScheduleStoreAccessTest : public EditorTest {
 protected:
  void Store(const std::string& key, const std::vector<StoredValue>& values) {
    fakes.registry.CreateKey(key);
    // SetRaw stores the bytes as given, so values whose data disagrees with their type can be set
    // up.
    for (const StoredValue& value : values) fakes.registry.SetRaw(key, value.name, value.type, value.data);
  }
  /// The values of a key, or nothing when the key is missing.
  std::optional<std::vector<std::pair<std::string, MemoryRegistry::Value>>> Values(const std::string& key) {
    const MemoryRegistry::Key* found = fakes.registry.Find(key);
    if (!found) return std::nullopt;
    // Copied out, so later changes to the registry leave the result as it was.
    return found->values;
  }
  std::vector<std::pair<std::string, MemoryRegistry::Value>> Week(const std::vector<std::string>& days) {
    std::vector<std::pair<std::string, MemoryRegistry::Value>> values;
    for (size_t i = 0; i < days.size(); ++i) {
      // Day numbers start at 1, so the first entry is Time1. Each string gets the NUL that the
      // save writes with it.
      values.push_back({store::DayValueName(static_cast<int>(i + 1)), {RegistryType::kString, Sz(days[i])}});
    }
    return values;
  }
};

// Schedule starts all forbidden, so that a row that the load leaves alone shows as it was.
TEST_F(ScheduleStoreAccessTest, LoadSetsTheRowsOfTheDaysThatItReads) {
  struct Case {
    const char* what;
    std::vector<StoredValue> values;
    std::vector<std::string> rows;  // rows 1 to 7 afterwards
    std::string error;
  };
  const std::string p = kPattern;
  const std::string f = kForbidden;
  // Reading goes from Time1 to Time7 and stops at the first missing value or wrong type, leaving
  // later rows as they were. A row is only set from exactly 48 characters before the first NUL,
  // and values with empty data are passed over whatever their type. In a loaded row only '1' is
  // forbidden, so 'x', 'X', ' ', 'a' and '2' read as allowed. For example, Time2 of "text after a
  // NUL" has 24 characters before its NUL, so row 2 stays forbidden.
  const Case cases[] = {
      {"a whole week",
       {{"Time1", RegistryType::kString, Sz(p)}, {"Time2", RegistryType::kString, Sz(kAllowed)},
        {"Time3", RegistryType::kString, Sz(p)}, {"Time4", RegistryType::kString, Sz(p)},
        {"Time5", RegistryType::kString, Sz(p)}, {"Time6", RegistryType::kString, Sz(p)},
        {"Time7", RegistryType::kString, Sz(kAllowed)}},
       {p, kAllowed, p, p, p, p, kAllowed}, ""},
      // Thursday's value would raise the type error if it were read.
      {"Wednesday missing",
       {{"Time1", RegistryType::kString, Sz(p)}, {"Time2", RegistryType::kString, Sz(p)},
        {"Time4", RegistryType::kDword, "\1\0\0\0"}},
       {p, p, f, f, f, f, f}, ""},
      {"47 and 49 characters",
       {{"Time1", RegistryType::kString, Sz(std::string(47, '0'))},
        {"Time2", RegistryType::kString, Sz(std::string(49, '0'))}, {"Time3", RegistryType::kString, Sz(p)}},
       {f, f, p, f, f, f, f}, ""},
      {"other characters are allowed",
       {{"Time1", RegistryType::kString, Sz(std::string(16, ' ') + std::string(16, 'a') + std::string(16, '2'))},
        {"Time2", RegistryType::kString, Sz("1x1X" + std::string(44, '1'))}},
       {kAllowed, "1010" + std::string(44, '1'), f, f, f, f, f}, ""},
      {"REG_EXPAND_SZ", {{"Time1", RegistryType::kExpandString, Sz(p)}}, {p, f, f, f, f, f, f}, ""},
      {"text after a NUL",
       {{"Time1", RegistryType::kString, Sz(p) + "111"}, {"Time2", RegistryType::kString, Sz(std::string(24, '0'))
                                                                                         + Sz(std::string(24, '0'))}},
       {p, f, f, f, f, f, f}, ""},
      {"values without data",
       {{"Time1", RegistryType::kString, ""}, {"Time2", RegistryType::kDword, ""},
        {"Time3", RegistryType::kBinary, ""}, {"Time4", RegistryType::kString, Sz(p)}},
       {f, f, f, p, f, f, f}, ""},
      {"REG_DWORD for Tuesday",
       {{"Time1", RegistryType::kString, Sz(p)}, {"Time2", RegistryType::kDword, "\1\0\0\0"},
        {"Time3", RegistryType::kString, Sz(p)}},
       {p, f, f, f, f, f, f}, "Invalid data type for 'Time2'"},
      {"REG_MULTI_SZ", {{"Time1", RegistryType::kMultiString, Sz(Sz(p))}}, {f, f, f, f, f, f, f},
       "Invalid data type for 'Time1'"},
      {"an eighth value is not read",
       {{"Time1", RegistryType::kString, Sz(p)}, {"Time2", RegistryType::kString, Sz(p)},
        {"Time3", RegistryType::kString, Sz(p)}, {"Time4", RegistryType::kString, Sz(p)},
        {"Time5", RegistryType::kString, Sz(p)}, {"Time6", RegistryType::kString, Sz(p)},
        {"Time7", RegistryType::kString, Sz(p)}, {"Time8", RegistryType::kDword, "\1\0\0\0"}},
       {p, p, p, p, p, p, p}, ""},
      {"a key without values", {}, {f, f, f, f, f, f, f}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The key is deleted and rebuilt for each case, so values from an earlier case cannot carry
    // over.
    fakes.registry.DeleteKey(kAnna);
    Store(kAnna, c.values);
    // Every row starts forbidden, row 0 included, so any row the load does not set stays all '1'.
    FillSchedule(form.Schedule, std::vector<std::string>(8, f));
    // An error ends the load, but rows read before it keep their new values, as the Tuesday case
    // shows.
    EXPECT_EQ(RegistryErrorOf([&] { form.LoadUserSchedule("Anna"); }), c.error);
    EXPECT_EQ(RowText(form.Schedule, 0), f);  // the header row is never loaded
    for (int row = 1; row <= 7; ++row) EXPECT_EQ(RowText(form.Schedule, row), c.rows[row - 1]) << "row " << row;
  }
}

TEST_F(ScheduleStoreAccessTest, LoadWithoutAKeyResetsEveryFlag) {
  // With no key for the account, every row, header row included, is reset to allowed, whether or
  // not another account's key exists.
  for (bool restrictions : {false, true}) {
    if (restrictions) Store(store::AccountKey("Bert"), {{"Time1", RegistryType::kString, Sz(kPattern)}});
    FillSchedule(form.Schedule, std::vector<std::string>(8, kForbidden));
    form.LoadUserSchedule("Anna");
    for (int row = 0; row <= 7; ++row) EXPECT_EQ(RowText(form.Schedule, row), kAllowed) << restrictions << row;
  }
}

TEST_F(ScheduleStoreAccessTest, LoadOpensForReadingOnly) {
  Store(kAnna, {{"Time1", RegistryType::kString, Sz(kPattern)}});
  // The lowercase name still reaches the key stored for "Anna".
  form.LoadUserSchedule("anna");
  EXPECT_EQ(RowText(form.Schedule, 1), kPattern);
  // Two opens are recorded: an existence check with kKeyExistsAccess, then the read with kKeyRead.
  // Write access is never asked for.
  EXPECT_EQ(fakes.registry.opened_masks, (std::vector<uint32_t>{kKeyExistsAccess, kKeyRead}));
}

TEST_F(ScheduleStoreAccessTest, SaveWritesTheSevenDaysAsStrings) {
  // Rows 1 to 7 of the grid; row 0 is never written. Any nonzero flag is forbidden.
  FillSchedule(form.Schedule, {kForbidden, kPattern, kAllowed, kForbidden, kPattern, kAllowed, kPattern, kForbidden});
  // Columns 5 and 6 of row 2 hold 7 and -1. Both are written as '1', which gives the second string
  // below.
  form.Schedule[5][2] = 7;
  form.Schedule[6][2] = -1;
  std::string second = kAllowed;
  second[5] = second[6] = '1';

  form.SaveUserSchedule("Anna");
  // Not even the base key was there: the whole path is created.
  EXPECT_NE(fakes.registry.Find(store::kBaseKey), nullptr);
  // Week lists Time1 to Time7 in order, built from Schedule rows 1 to 7. Row 0, all forbidden, is
  // not among them.
  EXPECT_EQ(Values(kAnna), Week({kPattern, second, kForbidden, kPattern, kAllowed, kPattern, kForbidden}));
  // The restrictions key is created on the way but gets no values of its own.
  EXPECT_TRUE(Values(store::kRestrictionsKey)->empty());
  // A single open with kKeyAllAccess and no existence check before it.
  EXPECT_EQ(fakes.registry.opened_masks, std::vector<uint32_t>{kKeyAllAccess});
  EXPECT_EQ(form.Schedule[5][2], 7);  // the save changes nothing in Schedule
}

TEST_F(ScheduleStoreAccessTest, SaveReplacesTheDaysAndLeavesEverythingElse) {
  // Day values of other types are overwritten in place as REG_SZ, while Time8, Other and the
  // subkey are left alone. The form's Schedule is not set here, and every day is written as
  // kAllowed.
  Store(kAnna, {{"Time1", RegistryType::kExpandString, Sz(kForbidden)},
                {"Time2", RegistryType::kDword, "\1\0\0\0"},
                {"Time8", RegistryType::kString, Sz(kForbidden)},
                {"Other", RegistryType::kBinary, "\1\2"}});
  fakes.registry.CreateKey(kAnna + "\\Sub");
  // The uppercase name reaches the same key, so the name's case does not pick a different key.
  form.SaveUserSchedule("ANNA");
  std::vector<std::pair<std::string, MemoryRegistry::Value>> expected = {
      {"Time1", {RegistryType::kString, Sz(kAllowed)}},
      {"Time2", {RegistryType::kString, Sz(kAllowed)}},
      {"Time8", {RegistryType::kString, Sz(kForbidden)}},
      {"Other", {RegistryType::kBinary, "\1\2"}}};
  // Time3 to Time7 were absent, so they are expected after the existing values, in day order.
  for (int day = 3; day <= 7; ++day) expected.push_back({store::DayValueName(day), {RegistryType::kString, Sz(kAllowed)}});
  // An all-allowed save keeps the key, with seven strings of 48 '0'.
  EXPECT_EQ(Values(kAnna), expected);
  EXPECT_NE(fakes.registry.Find(kAnna + "\\Sub"), nullptr);
}

TEST_F(ScheduleStoreAccessTest, SaveThatCannotOpenTheKeyWritesNothing) {
  struct Case {
    const char* what;
    std::string key;
    uint32_t denied;
    bool account_key;  // the account's key is there, as the denial left it
  };
  // Denying subkey creation on the restrictions key stops the account key from being made. Denying
  // set-value on the account key leaves that key present but empty.
  const Case cases[] = {
      {"the account's key cannot be created", store::kRestrictionsKey, kKeyCreateSubKey, false},
      {"the account's key refuses all access", kAnna, kKeySetValue, true},
  };
  FillSchedule(form.Schedule, std::vector<std::string>(8, kForbidden));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh store and window for each case, so one denial cannot affect the other. Schedule is
    // copied in so both cases save the same forbidden week.
    EditorFakes fresh;
    TForm1 window(fresh.env);
    window.Schedule = form.Schedule;
    fresh.registry.DenyAccess(c.key, c.denied);
    window.SaveUserSchedule("Anna");
    const MemoryRegistry::Key* account = fresh.registry.Find(kAnna);
    ASSERT_EQ(account != nullptr, c.account_key);
    if (account != nullptr) {
      EXPECT_TRUE(account->values.empty());
    }
    EXPECT_TRUE(fresh.registry.Find(store::kRestrictionsKey)->values.empty());
    // The refused open is silent: no message is shown and no error escapes the call.
    EXPECT_TRUE(fresh.messages.shown.empty());
  }
}

TEST_F(ScheduleStoreAccessTest, AFailingWriteEndsTheSaveWithTheError) {
  Store(kAnna, {});
  // A first save with the form's unset schedule writes all seven days as allowed.
  form.SaveUserSchedule("Anna");
  FillSchedule(form.Schedule, std::vector<std::string>(8, kForbidden));
  fakes.registry.failing_writes = {"Time3"};
  // Days are written in order, so the failure at Time3 leaves Time1 and Time2 already forbidden.
  // Time3 to Time7 keep what the first save wrote.
  EXPECT_EQ(RegistryErrorOf([&] { form.SaveUserSchedule("Anna"); }), "Failed to set data for 'Time3'");
  EXPECT_EQ(Values(kAnna), Week({kForbidden, kForbidden, kAllowed, kAllowed, kAllowed, kAllowed, kAllowed}));
}

TEST_F(ScheduleStoreAccessTest, RemoveDeletesTheKeyWithItsValuesAndSubkeys) {
  Store(kAnna, {{"Time1", RegistryType::kString, Sz(kForbidden)}, {"Time8", RegistryType::kDword, "\1\0\0\0"}});
  Store(kAnna + "\\Sub\\Deeper", {{"Value", RegistryType::kString, Sz("x")}});
  Store(kAnna + "\\Other", {});
  Store(store::AccountKey("Bert"), {{"Time1", RegistryType::kString, Sz(kForbidden)}});
  FillSchedule(form.Schedule, std::vector<std::string>(8, kPattern));

  // Removal leaves Schedule as it was and goes only by the account name, found regardless of its
  // case.
  form.RemoveUserSchedule("anna");
  EXPECT_EQ(fakes.registry.Find(kAnna), nullptr);
  EXPECT_NE(fakes.registry.Find(store::AccountKey("Bert")), nullptr);
  EXPECT_NE(fakes.registry.Find(store::kRestrictionsKey), nullptr);
  for (int row = 0; row <= 7; ++row) EXPECT_EQ(RowText(form.Schedule, row), kPattern);
  // The first open only checks that the key exists. Every later open asks for full access.
  EXPECT_EQ(fakes.registry.opened_masks.front(), kKeyExistsAccess);
  for (size_t i = 1; i < fakes.registry.opened_masks.size(); ++i) EXPECT_EQ(fakes.registry.opened_masks[i], kKeyAllAccess);
}

TEST_F(ScheduleStoreAccessTest, RemoveWhoseKeyDeletionFailsLeavesTheKeyWithoutItsValues) {
  Store(kAnna, {{"Time1", RegistryType::kString, Sz(kForbidden)}, {"Time2", RegistryType::kString, Sz(kForbidden)}});
  Store(kAnna + "\\Kept", {{"Value", RegistryType::kString, Sz("x")}});
  Store(kAnna + "\\Gone", {});
  // Denying delete on one subkey makes the key deletion fail. The key's values are still cleared
  // and the other subkey is still deleted.
  fakes.registry.DenyAccess(kAnna + "\\Kept", kKeyDelete);
  form.RemoveUserSchedule("Anna");
  ASSERT_NE(fakes.registry.Find(kAnna), nullptr);
  EXPECT_TRUE(Values(kAnna)->empty());
  EXPECT_EQ(fakes.registry.Find(kAnna + "\\Gone"), nullptr);
  EXPECT_NE(fakes.registry.Find(kAnna + "\\Kept"), nullptr);
  // That failure, too, shows no message.
  EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(ScheduleStoreAccessTest, RemoveWithoutAKeyChangesNothing) {
  struct Case {
    const char* what;
    std::vector<std::string> keys;  // the store beforehand
  };
  const Case cases[] = {
      {"no store at all", {}},
      {"Time_restrictions missing", {store::kBaseKey}},
      {"the account has no key", {store::AccountKey("Bert")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EditorFakes fresh;
    TForm1 window(fresh.env);
    for (const std::string& key : c.keys) fresh.registry.SetString(key, "Time1", kForbidden);
    window.RemoveUserSchedule("Anna");
    for (const std::string& key : c.keys) {
      ASSERT_NE(fresh.registry.Find(key), nullptr) << key;
      // Without the account's own key, neither a parent key nor another account's key loses its
      // one value.
      EXPECT_EQ(fresh.registry.Find(key)->values.size(), 1u) << key;
    }
    // The attempt does not create the account's key either.
    EXPECT_EQ(fresh.registry.Find(kAnna), nullptr);
  }
}

TEST_F(ScheduleStoreAccessTest, AnEmptyAccountNameChangesNothing) {
  Store(store::kRestrictionsKey, {{"Time1", RegistryType::kString, Sz(kForbidden)}});
  Store(kAnna, {{"Time1", RegistryType::kString, Sz(kForbidden)}});
  FillSchedule(form.Schedule, std::vector<std::string>(8, kPattern));

  // An empty name makes all three operations end before opening any key. No mask is recorded, and
  // Schedule and both keys keep their values.
  form.LoadUserSchedule("");
  form.SaveUserSchedule("");
  form.RemoveUserSchedule("");
  for (int row = 0; row <= 7; ++row) EXPECT_EQ(RowText(form.Schedule, row), kPattern);
  EXPECT_EQ(Values(store::kRestrictionsKey), Week({kForbidden}));
  EXPECT_EQ(Values(kAnna), Week({kForbidden}));
  EXPECT_TRUE(fakes.registry.opened_masks.empty());
}

}  // namespace
}  // namespace tavorin::test
