/*
 * Exercises Win32Registry on the prefix's real registry: reads of every value type, key
 * enumeration, opening read-only or with creation, existence checks under restrictive DACLs,
 * deletion and failing writes. Each test works under a key of its own below kTestRoot in the
 * 32-bit view, which the fixture creates before the test body and deletes with its subtree
 * afterwards. Registry objects come from factory_.Open with an access mask and are steered with
 * absolute paths built from path_. Raw Win32 calls on key_ set up the data and check the results
 * independently of the class under test.
 */
#include "platform/system/registry_win32.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>

#include "platform/system/scoped_handle_win32.h"
#include "tests/support/registry_error_of.h"
#include "tests/support/registry_writes_win32.h"
#include "tests/wine/key_security.h"

namespace tavorin {
namespace {

// Parent of every test's key; it can only be deleted once no test key remains below it.
constexpr const char* kTestRoot = "SOFTWARE\\Brelmik\\TavorinTest";

using test::RegistryErrorOf;

/// A key of its own for each test, in the 32-bit view, removed with everything in it.
class Win32RegistryTest : public ::testing::Test {
 protected:
  // Process id, tick count and test name make the key unique across concurrent runs and tests, for
  // example "SOFTWARE\\Brelmik\\TavorinTest\\1234_98765_ReadStringOfEveryType".
  Win32RegistryTest()
      : relative_(std::string(kTestRoot) + "\\" + std::to_string(GetCurrentProcessId()) + "_" +
                  std::to_string(GetTickCount64()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name()),
        path_("\\" + relative_ + "\\") {
    key_ = test::CreateKeyForTest(HKEY_LOCAL_MACHINE, relative_, KEY_WOW64_32KEY);
    EXPECT_TRUE(key_);
  }

  ~Win32RegistryTest() override {
    // With a null subkey RegDeleteTreeA empties key_ but keeps key_ itself, which is deleted by
    // name below once its handle is closed.
    RegDeleteTreeA(key_.Get(), nullptr);
    key_.Close();
    // Both views are cleared because EveryKeyIsOpenedInThe32BitView creates the same relative path
    // in the 64-bit view as well.
    for (REGSAM view : {KEY_WOW64_32KEY, KEY_WOW64_64KEY}) {
      RegDeleteKeyExA(HKEY_LOCAL_MACHINE, relative_.c_str(), view, 0);
      RegDeleteKeyExA(HKEY_LOCAL_MACHINE, kTestRoot, view, 0);  // fails while other tests' keys remain
    }
  }

  void SetRaw(HKEY key, const char* name, DWORD type, const std::string& data) {
    // ASSERT_EQ here only returns from this helper, so a failed write is reported but the test
    // body goes on.
    ASSERT_EQ(test::SetRawValue(key, name, type, data), ERROR_SUCCESS);
  }
  void SetRaw(const char* name, DWORD type, const std::string& data) { SetRaw(key_.Get(), name, type, data); }

  ScopedRegistryKey CreateSubkey(const std::string& name) {
    // EXPECT rather than ASSERT because gtest's fatal assertions need a void function; an invalid
    // handle is returned on failure.
    ScopedRegistryKey subkey = test::CreateKeyForTest(key_.Get(), name);
    EXPECT_TRUE(subkey);
    return subkey;
  }

  /// A registry object whose current key is the test key.
  std::unique_ptr<Registry> OpenTestKey() {
    // Opened with read access; path_ ends in a backslash, so the test key becomes the current key.
    std::unique_ptr<Registry> registry = factory_.Open(kKeyRead);
    EXPECT_TRUE(registry->OpenKeyReadOnly(path_));
    return registry;
  }

  Win32Registry factory_;
  std::string relative_;  // no leading or trailing backslash, as the Win32 calls take it
  std::string path_;      // absolute, as the store's paths are written
  // Held open for the whole test and closed in the destructor before the key is deleted by name.
  ScopedRegistryKey key_;
};

TEST_F(Win32RegistryTest, ReadStringOfEveryType) {
  struct Row {
    const char* name;
    DWORD type;
    std::string data;
    std::string text;  // when there is no error
    std::string error;
  };
  // Data are raw bytes with explicit lengths, since a string built from a literal stops at the
  // first NUL. The text ends at the first NUL, a missing terminator is tolerated, empty data reads
  // as empty text whatever the type, and non-string data raises an error naming the value.
  const Row rows[] = {
      {"Plain", REG_SZ, std::string("C:\\Tavorin\0", 11), "C:\\Tavorin", ""},
      {"Expand", REG_EXPAND_SZ, std::string("%SystemRoot%\\Tavorin\0", 21), "%SystemRoot%\\Tavorin", ""},
      {"EmbeddedNul", REG_SZ, std::string("0011\0" "1100\0", 10), "0011", ""},
      {"NoTerminator", REG_SZ, "abc", "abc", ""},
      {"EmptyText", REG_SZ, std::string("\0", 1), "", ""},
      {"NoDataString", REG_SZ, "", "", ""},
      {"NoDataDword", REG_DWORD, "", "", ""},
      {"NoDataBinary", REG_BINARY, "", "", ""},
      {"NoDataNone", REG_NONE, "", "", ""},
      {"Dword", REG_DWORD, std::string("\1\0\0\0", 4), "", "Invalid data type for 'Dword'"},
      {"Multi", REG_MULTI_SZ, std::string("a\0b\0\0", 5), "", "Invalid data type for 'Multi'"},
      {"Binary", REG_BINARY, "0101", "", "Invalid data type for 'Binary'"},
  };
  for (const Row& row : rows) SetRaw(row.name, row.type, row.data);
  std::unique_ptr<Registry> registry = OpenTestKey();
  for (const Row& row : rows) {
    EXPECT_TRUE(registry->ValueExists(row.name)) << row.name;
    std::string text;
    // RegistryErrorOf runs the call and yields the error text, which the rows expect to be empty
    // when the read succeeds.
    EXPECT_EQ(RegistryErrorOf([&] { text = registry->ReadString(row.name); }), row.error) << row.name;
    if (row.error.empty()) {
      EXPECT_EQ(text, row.text) << row.name;
    }
  }
  EXPECT_FALSE(registry->ValueExists("Missing"));
  // A missing value reads as empty text without an error, unlike ReadInteger below.
  EXPECT_EQ(registry->ReadString("Missing"), "");
}

TEST_F(Win32RegistryTest, ReadIntegerOfEveryType) {
  struct Row {
    DWORD type;
    std::string data;
    int32_t value;  // when there is no error
    std::string error;
  };
  // DWORD data are little-endian two's complement: bytes FE FF FF FF give -2 and 00 00 00 80 give
  // INT32_MIN. Data longer than four bytes fails with "Failed to get data" whatever its type,
  // while data that fits but is not a DWORD fails with "Invalid data type".
  const Row rows[] = {
      {REG_DWORD, std::string("\3\0\0\0", 4), 3, ""},
      {REG_DWORD, "\xFE\xFF\xFF\xFF", -2, ""},
      {REG_DWORD, std::string("\0\0\0\x80", 4), INT32_MIN, ""},
      {REG_QWORD, std::string("\3\0\0\0\0\0\0\0", 8), 0, "Failed to get data for 'Debug'"},
      {REG_SZ, std::string("12345678\0", 9), 0, "Failed to get data for 'Debug'"},
      {REG_SZ, std::string("3\0", 2), 0, "Invalid data type for 'Debug'"},
      {REG_BINARY, std::string("\3\0\0\0", 4), 0, "Invalid data type for 'Debug'"},
  };
  for (const Row& row : rows) {
    SetRaw("Debug", row.type, row.data);
    std::unique_ptr<Registry> registry = OpenTestKey();
    int32_t value = 0;
    EXPECT_EQ(RegistryErrorOf([&] { value = registry->ReadInteger("Debug"); }), row.error) << row.type;
    if (row.error.empty()) {
      EXPECT_EQ(value, row.value) << row.type;
    }
  }
  std::unique_ptr<Registry> registry = OpenTestKey();
  // Unlike ReadString, a missing integer is an error naming the value.
  EXPECT_EQ(RegistryErrorOf([&] { registry->ReadInteger("Missing"); }), "Failed to get data for 'Missing'");
}

TEST_F(Win32RegistryTest, GetKeyNamesInEnumerationOrder) {
  // 255 characters is the registry's limit for a key name; the name must come back whole.
  const std::string long_name(255, 'L');
  for (const std::string& name : {std::string("Zed"), std::string("anna"), std::string("Bob"), long_name}) {
    CreateSubkey(name);
  }
  // A value alongside the subkeys, to show that GetKeyNames lists subkeys only.
  SetRaw("Time1", REG_SZ, "not a key");
  std::unique_ptr<Registry> registry = OpenTestKey();
  // The registry enumerates subkeys sorted without regard to case; names keep their case.
  EXPECT_EQ(registry->GetKeyNames(), (std::vector<std::string>{"anna", "Bob", long_name, "Zed"}));
  ASSERT_TRUE(registry->OpenKeyReadOnly(path_ + "Bob"));
  // Bob has no subkeys, so after moving into it the list is empty.
  EXPECT_TRUE(registry->GetKeyNames().empty());
}

TEST_F(Win32RegistryTest, OpenKeyReadOnlyReplacesTheCurrentKeyOnlyOnSuccess) {
  SetRaw("Outer", REG_SZ, "x");
  {
    ScopedRegistryKey inner = CreateSubkey("Inner");
    SetRaw(inner.Get(), "InnerValue", REG_SZ, "y");
  }
  std::unique_ptr<Registry> registry = OpenTestKey();
  // A failed open keeps the previous current key instead of leaving none.
  EXPECT_FALSE(registry->OpenKeyReadOnly(path_ + "Missing"));
  EXPECT_TRUE(registry->ValueExists("Outer"));  // still current
  EXPECT_TRUE(registry->OpenKeyReadOnly(path_ + "Inner"));  // no trailing backslash
  EXPECT_FALSE(registry->ValueExists("Outer"));
  EXPECT_TRUE(registry->ValueExists("InnerValue"));
  // With no current key, value queries give false or empty and enumeration gives nothing, without
  // errors.
  registry->CloseKey();
  EXPECT_FALSE(registry->ValueExists("InnerValue"));
  EXPECT_EQ(registry->ReadString("InnerValue"), "");
  EXPECT_TRUE(registry->GetKeyNames().empty());
}

TEST_F(Win32RegistryTest, KeyExistsForPresentKeysOnly) {
  CreateSubkey("Present");
  std::unique_ptr<Registry> registry = factory_.Open(kKeyRead);
  EXPECT_TRUE(registry->KeyExists(path_));
  EXPECT_TRUE(registry->KeyExists(path_ + "Present"));
  // Key names match regardless of case, and a trailing backslash is accepted.
  EXPECT_TRUE(registry->KeyExists(path_ + "present\\"));
  EXPECT_FALSE(registry->KeyExists(path_ + "Missing"));
  // KeyExists only probes the path; it does not make that key the current one.
  EXPECT_FALSE(registry->ValueExists("anything"));  // KeyExists leaves no current key
}

// Wine checks a key's DACL when it is opened, so each row grants Everyone only some rights.
TEST_F(Win32RegistryTest, AccessThatTheKeyRefuses) {
  // KeyExists needs READ_CONTROL together with query and enumerate rights, while OpenKeyReadOnly
  // succeeds with KEY_QUERY_VALUE alone, so "QueryOnly" opens but is not reported as existing.
  struct Row {
    const char* name;
    DWORD granted;  // 0: an empty DACL, nothing granted
    bool exists;
    bool opens;
  };
  const Row rows[] = {
      {"Nothing", 0, false, false},
      {"QueryOnly", KEY_QUERY_VALUE, false, true},
      {"ExistsMask", READ_CONTROL | KEY_QUERY_VALUE | KEY_ENUMERATE_SUB_KEYS, true, true},
      {"Read", KEY_READ, true, true},
  };
  std::vector<ScopedRegistryKey> held;  // opened before the DACL changed, to restore it at the end
  for (const Row& row : rows) {
    ScopedRegistryKey subkey = CreateSubkey(row.name);
    SetRaw(subkey.Get(), "Value", REG_SZ, std::string("v\0", 2));
    // The handle was opened with full access before its DACL was narrowed, so it can still widen
    // the DACL again at the end.
    ASSERT_TRUE(test::GrantEveryoneOnly(subkey.Get(), row.granted)) << row.name;
    held.push_back(std::move(subkey));
  }
  for (const Row& row : rows) {
    std::unique_ptr<Registry> registry = OpenTestKey();
    EXPECT_EQ(registry->KeyExists(path_ + row.name), row.exists) << row.name;
    EXPECT_EQ(registry->OpenKeyReadOnly(path_ + row.name), row.opens) << row.name;
    // When the open fails, the test key stays current and has no value "Value".
    EXPECT_EQ(registry->ValueExists("Value"), row.opens) << row.name;
    if (row.opens) {
      EXPECT_EQ(registry->ReadString("Value"), "v") << row.name;
    }
  }
  for (ScopedRegistryKey& subkey : held) test::GrantEverything(subkey.Get());  // so the tree can go
}

TEST_F(Win32RegistryTest, EveryKeyIsOpenedInThe32BitView) {
  SetRaw("In32", REG_SZ, std::string("32\0", 3));
  ScopedRegistryKey key64;
  // The same relative path in the 64-bit view, which under Wine64 is a key distinct from key_.
  ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, relative_.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS | KEY_WOW64_64KEY,
                            nullptr, key64.Receive(), nullptr),
            ERROR_SUCCESS);
  SetRaw(key64.Get(), "In64", REG_SZ, std::string("64\0", 3));
  ScopedRegistryKey only64;
  ASSERT_EQ(RegCreateKeyExA(key64.Get(), "Only64", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, only64.Receive(), nullptr),
            ERROR_SUCCESS);

  // Under Wine64 the 32-bit view of SOFTWARE is its Wow6432Node.
  const std::string redirected = "SOFTWARE\\Wow6432Node" + relative_.substr(std::string("SOFTWARE").size());
  ScopedRegistryKey seen64;
  // Confirms that the key written through the 32-bit view lies under Wow6432Node when seen from
  // the 64-bit view.
  EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, redirected.c_str(), 0, KEY_READ | KEY_WOW64_64KEY, seen64.Receive()),
            ERROR_SUCCESS);

  std::unique_ptr<Registry> registry = OpenTestKey();
  EXPECT_TRUE(registry->ValueExists("In32"));
  // The registry object sees only the 32-bit key: neither the 64-bit value nor the 64-bit subkey
  // appears.
  EXPECT_FALSE(registry->ValueExists("In64"));
  EXPECT_FALSE(registry->KeyExists(path_ + "Only64"));
  EXPECT_TRUE(registry->GetKeyNames().empty());

  // Only the subtree goes here; the 64-bit key itself is deleted by the fixture's destructor,
  // which clears both views.
  RegDeleteTreeA(key64.Get(), nullptr);
  key64.Close();
}

TEST_F(Win32RegistryTest, OpenKeyCreatesTheWholePathInThe32BitView) {
  const std::string account = path_ + "Store\\Time_restrictions\\Anna";
  std::unique_ptr<Registry> registry = factory_.Open(kKeyAllAccess);
  // Without creation a missing path fails; with it every missing level down to Anna is created.
  EXPECT_FALSE(registry->OpenKey(account, false));
  ASSERT_TRUE(registry->OpenKey(account, true));
  registry->WriteString("Time1", std::string(48, '1'));
  // A shorter value replaces the 48-character one; the raw read below sees only "0011".
  registry->WriteString("Time1", "0011");  // replaces the value
  registry->WriteString("Empty", "");
  std::vector<std::string> names = registry->GetValueNames();
  std::sort(names.begin(), names.end());  // the enumeration's order is the registry's
  EXPECT_EQ(names, (std::vector<std::string>{"Empty", "Time1"}));
  registry->CloseKey();

  ScopedRegistryKey key;
  ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, (relative_ + "\\Store\\Time_restrictions\\Anna").c_str(), 0,
                          KEY_READ | KEY_WOW64_32KEY, key.Receive()),
            ERROR_SUCCESS);
  char data[16] = {};
  // Sixteen bytes suffice for the five bytes of "0011" and its NUL, so the query cannot fail for
  // lack of room.
  DWORD size = sizeof(data);
  DWORD type = REG_NONE;
  ASSERT_EQ(RegQueryValueExA(key.Get(), "Time1", nullptr, &type, reinterpret_cast<BYTE*>(data), &size), ERROR_SUCCESS);
  EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
  EXPECT_EQ(std::string(data, size), std::string("0011\0", 5));  // the text and its NUL
  EXPECT_FALSE(registry->OpenKey(path_ + "Store\\Missing", false));
  // The failed OpenKey on a missing path did not create it.
  EXPECT_FALSE(factory_.Open(kKeyRead)->KeyExists(path_ + "Store\\Missing"));
  ScopedRegistryKey in64;
  // Store is absent from the 64-bit view, so the created path went to the 32-bit view only.
  EXPECT_NE(RegOpenKeyExA(HKEY_LOCAL_MACHINE, (relative_ + "\\Store").c_str(), 0, KEY_READ | KEY_WOW64_64KEY,
                          in64.Receive()),
            ERROR_SUCCESS);
}

TEST_F(Win32RegistryTest, DeleteValueAndDeleteKeyWithEverySubkey) {
  {
    ScopedRegistryKey anna = CreateSubkey("Anna");
    SetRaw(anna.Get(), "Time1", REG_SZ, std::string("1\0", 2));
    SetRaw(anna.Get(), "Time8", REG_DWORD, std::string(4, '\0'));
  }
  // Nested and sibling subkeys under Anna, to show that DeleteKey removes a key that has children.
  CreateSubkey("Anna\\Sub\\Deeper");
  CreateSubkey("Anna\\Other");
  CreateSubkey("Bert");
  std::unique_ptr<Registry> registry = factory_.Open(kKeyAllAccess);
  ASSERT_TRUE(registry->OpenKey(path_ + "Anna", false));
  EXPECT_TRUE(registry->DeleteValue("Time8"));
  // Deleting a value that is already gone gives false rather than an error.
  EXPECT_FALSE(registry->DeleteValue("Time8"));
  EXPECT_EQ(registry->GetValueNames(), std::vector<std::string>{"Time1"});
  registry->CloseKey();
  // After CloseKey there is no current key, so deleting fails even though Time1 still exists.
  EXPECT_FALSE(registry->DeleteValue("Time1"));  // no current key

  // A trailing backslash is accepted; Anna goes with all its subkeys while its sibling Bert stays.
  EXPECT_TRUE(registry->DeleteKey(path_ + "Anna\\"));
  EXPECT_FALSE(registry->KeyExists(path_ + "Anna"));
  EXPECT_TRUE(registry->KeyExists(path_ + "Bert"));
  EXPECT_FALSE(registry->DeleteKey(path_ + "Anna"));
  // The root path is refused.
  EXPECT_FALSE(registry->DeleteKey("\\"));
}

TEST_F(Win32RegistryTest, AFailingWriteNamesTheValue) {
  CreateSubkey("Gone");
  std::unique_ptr<Registry> registry = factory_.Open(kKeyAllAccess);
  ASSERT_TRUE(registry->OpenKey(path_ + "Gone", false));
  // The key is deleted behind the registry object's open handle, so its next write fails.
  ASSERT_EQ(RegDeleteKeyExA(key_.Get(), "Gone", KEY_WOW64_32KEY, 0), ERROR_SUCCESS);  // deleted while open
  EXPECT_EQ(RegistryErrorOf([&] { registry->WriteString("Time3", "0"); }), "Failed to set data for 'Time3'");
  std::unique_ptr<Registry> read_only = factory_.Open(kKeyRead);
  ASSERT_TRUE(read_only->OpenKeyReadOnly(path_));
  // A read-only object cannot write either, and its error also names the value.
  EXPECT_EQ(RegistryErrorOf([&] { read_only->WriteString("Time1", "0"); }), "Failed to set data for 'Time1'");
}

}  // namespace
}  // namespace tavorin
