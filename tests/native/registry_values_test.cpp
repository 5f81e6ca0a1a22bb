/*
 * Checks how raw registry data, given with its type, becomes a 32-bit integer or a string, and
 * which message each refusal raises. Each table row runs through RegistryErrorOf, which returns
 * the raised message or an empty string. The value is compared only when that message is empty.
 */
#include "platform/system/registry_values.h"

#include <gtest/gtest.h>

#include "tests/support/registry_error_of.h"

namespace tavorin {
namespace {

using test::RegistryErrorOf;

// DWORD data is read little-endian, so "\x01\x01" gives 0x0101 = 257 and "\0\0\0\x80" gives
// INT32_MIN. Five bytes are refused as a failed read, not as a wrong type.
TEST(RegistryValues, IntegerFromData) {
  struct Row {
    RegistryType type;
    std::string data;
    // False gives the failed-read message whatever the type, as the kQword and "123456789" rows
    // show. It is therefore checked before the type.
    bool fitted;
    int32_t value;  // when there is no error
    std::string error;
  };
  const Row rows[] = {
      {RegistryType::kDword, std::string("\x02\0\0\0", 4), true, 2, ""},
      {RegistryType::kDword, "\xFF\xFF\xFF\xFF", true, -1, ""},
      {RegistryType::kDword, std::string("\0\0\0\x80", 4), true, INT32_MIN, ""},
      {RegistryType::kDword, "\x01\x01", true, 0x101, ""},  // short data, little-endian
      {RegistryType::kDword, std::string("\0\0\0\0\0", 5), true, 0, "Failed to get data for 'V'"},
      {RegistryType::kQword, std::string(8, '\0'), false, 0, "Failed to get data for 'V'"},
      {RegistryType::kString, "123456789", false, 0, "Failed to get data for 'V'"},
      {RegistryType::kString, std::string("1\0", 2), true, 0, "Invalid data type for 'V'"},
      {RegistryType::kBinary, std::string(4, '\0'), true, 0, "Invalid data type for 'V'"},
      {RegistryType::kExpandString, "", true, 0, "Invalid data type for 'V'"},
  };
  for (const Row& row : rows) {
    int32_t value = 0;
    // The data is streamed with any mismatch so that the failing row can be told apart.
    EXPECT_EQ(RegistryErrorOf([&] { value = IntegerFromData("V", row.type, row.data, row.fitted); }), row.error)
        << row.data;
    // After an error the lambda never assigned value, so only error-free rows compare it.
    if (row.error.empty()) {
      EXPECT_EQ(value, row.value) << row.data;
    }
  }
}

// Text ends at the first NUL, or at the end of the data when there is none, so "ab\0cd\0" gives
// "ab". REG_EXPAND_SZ comes back unexpanded. DWORD, multi-string and binary data are refused by
// type.
TEST(RegistryValues, StringFromData) {
  struct Row {
    RegistryType type;
    std::string data;
    std::string text;  // when there is no error
    std::string error;
  };
  const Row rows[] = {
      {RegistryType::kString, std::string("abc\0", 4), "abc", ""},
      {RegistryType::kString, "abc", "abc", ""},  // no terminating NUL
      {RegistryType::kString, std::string("ab\0cd\0", 6), "ab", ""},
      {RegistryType::kExpandString, std::string("%SystemRoot%\0", 13), "%SystemRoot%", ""},
      {RegistryType::kDword, std::string(4, '\0'), "", "Invalid data type for 'Time1'"},
      {RegistryType::kMultiString, std::string("a\0\0", 3), "", "Invalid data type for 'Time1'"},
      {RegistryType::kBinary, "x", "", "Invalid data type for 'Time1'"},
  };
  for (const Row& row : rows) {
    std::string text;
    EXPECT_EQ(RegistryErrorOf([&] { text = StringFromData("Time1", row.type, row.data); }), row.error) << row.data;
    if (row.error.empty()) {
      EXPECT_EQ(text, row.text) << row.data;
    }
  }
}

}  // namespace
}  // namespace tavorin
