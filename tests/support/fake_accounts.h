#pragma once
#include <set>
#include <vector>

#include "platform/system/account_api.h"

namespace tavorin::test {

/// Records every logon-hours write; accounts named in `unknown` fail with NERR_UserNotFound.
class FakeAccounts : public AccountApi {
 public:
  static constexpr uint32_t kUserNotFound = 2221;
  struct Call {
    std::u16string account;
    LogonHours hours;
  };
  std::vector<Call> calls;
  std::set<std::u16string> unknown;

  uint32_t SetLogonHours(const std::u16string& account, const LogonHours& hours) override {
    calls.push_back({account, hours});
    return unknown.count(account) ? kUserNotFound : 0;
  }
};

}  // namespace tavorin::test
