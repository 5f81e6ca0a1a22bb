#pragma once
// The NetAPI account function that sets an account's logon hours.

#include <array>
#include <cstdint>
#include <string>

namespace tavorin {

inline constexpr int kUnitsPerWeek = 168;                  // UNITS_PER_WEEK: one bit an hour
using LogonHours = std::array<uint8_t, kUnitsPerWeek / 8>;  // 21 bytes

class AccountApi {
 public:
  virtual ~AccountApi() = default;
  /// NetUserSetInfo at level 1020 on the local computer; returns the NET_API_STATUS (0 = success).
  virtual uint32_t SetLogonHours(const std::u16string& account, const LogonHours& hours) = 0;
};

}  // namespace tavorin
