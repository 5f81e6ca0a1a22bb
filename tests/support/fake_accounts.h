#pragma once
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "platform/system/account_api.h"

namespace tavorin::test {

/// The local accounts of a test's choosing: logon-hours writes recorded, accounts named in
/// `unknown` failing with NERR_UserNotFound; enumerations answered in pages of `page_size`
/// entries, the call number `enum_fail_at` (0: the first) failing with `enum_failure`;
/// groups by account name; the user who runs the program, or none when the name fails.
class FakeAccounts : public AccountApi {
 public:
  static constexpr uint32_t kUserNotFound = 2221;
  static constexpr uint32_t kAccessDenied = 5;
  struct Call {
    std::u16string account;
    LogonHours hours;
  };
  std::vector<Call> calls;
  std::set<std::u16string> unknown;

  std::vector<UserAccount> accounts;
  size_t page_size = 100;
  std::optional<int> enum_fail_at;
  uint32_t enum_failure = kAccessDenied;
  int enum_calls = 0;

  std::map<std::u16string, std::vector<std::string>> groups;  // accounts without an entry are unknown
  std::optional<uint32_t> groups_failure;
  std::vector<std::u16string> group_lookups;

  std::optional<std::string> user_name = "Admin";

  uint32_t SetLogonHours(const std::u16string& account, const LogonHours& hours) override {
    calls.push_back({account, hours});
    return unknown.count(account) ? kUserNotFound : 0;
  }

  uint32_t EnumUsers(uint32_t& resume_handle, std::vector<UserAccount>& page) override {
    page.clear();
    if (enum_fail_at == enum_calls++) return enum_failure;
    const size_t start = resume_handle;
    const size_t end = std::min(accounts.size(), start + page_size);
    page.assign(accounts.begin() + static_cast<long>(std::min(start, end)), accounts.begin() + static_cast<long>(end));
    resume_handle = end < accounts.size() ? static_cast<uint32_t>(end) : 0;
    return end < accounts.size() ? kErrorMoreData : kNerrSuccess;
  }

  uint32_t GetLocalGroups(const std::u16string& account, std::vector<std::string>& found) override {
    group_lookups.push_back(account);
    found.clear();
    if (groups_failure) return *groups_failure;
    auto it = groups.find(account);
    if (it == groups.end()) return kUserNotFound;
    found = it->second;
    return kNerrSuccess;
  }

  bool CurrentUserName(std::string& name) override {
    if (!user_name) return false;
    name = *user_name;
    return true;
  }
};

}  // namespace tavorin::test
