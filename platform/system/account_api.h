#pragma once
// The system's account functions: the logon hours of an account, which the service sets, and
// the local accounts, their groups and the name of the user who runs the program, which the
// editor reads. Names that the system returns come converted to the system code page; names
// handed to it are wide.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tavorin {

inline constexpr int kUnitsPerWeek = 168;                  // UNITS_PER_WEEK: one bit an hour
using LogonHours = std::array<uint8_t, kUnitsPerWeek / 8>;  // 21 bytes

inline constexpr uint32_t kNerrSuccess = 0;       // NERR_Success
inline constexpr uint32_t kErrorMoreData = 234;   // ERROR_MORE_DATA: another call gives the rest
inline constexpr uint32_t kUfNormalAccount = 0x200;  // UF_NORMAL_ACCOUNT

/// One entry of an account enumeration: usri1_name in the system code page, usri1_flags.
struct UserAccount {
  std::string name;
  uint32_t flags = 0;
  friend bool operator==(const UserAccount&, const UserAccount&) = default;
};

class AccountApi {
 public:
  virtual ~AccountApi() = default;
  /// NetUserSetInfo at level 1020 on the local computer; returns the NET_API_STATUS (0 = success).
  virtual uint32_t SetLogonHours(const std::u16string& account, const LogonHours& hours) = 0;
  /// One NetUserEnum call on the local computer at level 1 for the normal accounts, with
  /// MAX_PREFERRED_LENGTH, continuing at `resume_handle` and leaving it as the system does;
  /// `accounts` gets the entries of the answer, its buffer released. Returns the status.
  virtual uint32_t EnumUsers(uint32_t& resume_handle, std::vector<UserAccount>& accounts) = 0;
  /// NetUserGetLocalGroups on the local computer at level 0 with LG_INCLUDE_INDIRECT and
  /// MAX_PREFERRED_LENGTH; `groups` gets the group names, the buffer released. Returns the status.
  virtual uint32_t GetLocalGroups(const std::u16string& account, std::vector<std::string>& groups) = 0;
  /// GetUserNameA into 256 bytes: the name of the user who runs the program, or false.
  virtual bool CurrentUserName(std::string& name) = 0;
};

}  // namespace tavorin
