#pragma once
#include "platform/system/account_api.h"

namespace tavorin {

/// NetUserSetInfo of the system's NetAPI.
class Win32AccountApi : public AccountApi {
 public:
  uint32_t SetLogonHours(const std::u16string& account, const LogonHours& hours) override;
};

}  // namespace tavorin
