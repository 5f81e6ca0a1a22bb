/*
 * Declares the Windows implementation of the account interface, whose four overrides call the
 * NetAPI account functions and GetUserNameA.
 */
#pragma once
#include "platform/system/account_api.h"

namespace tavorin {

/// The system's NetAPI account functions and GetUserNameA.
class Win32AccountApi : public AccountApi {
 public:
  uint32_t SetLogonHours(const std::u16string& account, const LogonHours& hours) override;
  uint32_t EnumUsers(uint32_t& resume_handle, std::vector<UserAccount>& accounts) override;
  uint32_t GetLocalGroups(const std::u16string& account, std::vector<std::string>& groups) override;
  bool CurrentUserName(std::string& name) override;
};

}  // namespace tavorin
