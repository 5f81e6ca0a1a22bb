#pragma once
// The NetAPI account function that sets an account's logon hours.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tavorin {

inline constexpr int kUnitsPerWeek = 168;                  // UNITS_PER_WEEK: one bit an hour
using LogonHours = std::array<uint8_t, kUnitsPerWeek / 8>;  // 21 bytes

/// A name for the account functions: each byte becomes the wide character of the same value
/// (no code page), up to the first zero byte and at most `max_chars` characters.
inline std::u16string WidenBytes(std::string_view name, size_t max_chars) {
  std::u16string wide;
  for (size_t i = 0; i < name.size() && i < max_chars && name[i] != '\0'; ++i) {
    wide.push_back(static_cast<char16_t>(static_cast<unsigned char>(name[i])));
  }
  return wide;
}

class AccountApi {
 public:
  virtual ~AccountApi() = default;
  /// NetUserSetInfo at level 1020 on the local computer; returns the NET_API_STATUS (0 = success).
  virtual uint32_t SetLogonHours(const std::u16string& account, const LogonHours& hours) = 0;
};

}  // namespace tavorin
