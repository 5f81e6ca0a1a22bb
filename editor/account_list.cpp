/*
 * Reads the local accounts and the current user's groups through the account interface. Listing
 * fills the chooser with normal accounts one page at a time. The administrator check gets the
 * current user's name, widens it, asks for its local groups and looks for "Administrators" among
 * them.
 */
#include "editor/Unit1.h"

#include <vector>

#include "common/wide_name.h"
#include "platform/system/account_api.h"
#include "platform/system/name_compare.h"

namespace tavorin {
namespace {

// The wide name's buffer holds 256 characters, its terminating zero included.
constexpr size_t kMaxWideUserName = 255;

}  // namespace

int32_t TForm1::ListUserAccounts(StringList& list) {
  list.Clear();
  int32_t count = 0;
  uint32_t resume_handle = 0;
  uint32_t status = kNerrSuccess;
  // The loop asks again only while kErrorMoreData says more accounts follow. Any other failure
  // shows the message once and ends the loop, and the accounts already added stay in the list.
  do {
    std::vector<UserAccount> accounts;
    status = env_.accounts.EnumUsers(resume_handle, accounts);
    if (status == kNerrSuccess || status == kErrorMoreData) {
      // Only this flag counts: disabled accounts are listed too.
      for (const UserAccount& account : accounts) {
        if ((account.flags & kUfNormalAccount) == 0) continue;
        list.Add(account.name);
        ++count;
      }
    } else {
      env_.messages.ShowMessage("Error while getting account names");
    }
  } while (status == kErrorMoreData);
  return count;
}

void TForm1::GetUserLocalGroups(const std::string& name, StringList& list) {
  std::vector<std::string> groups;
  // The name is cut at its first zero byte or at 255 characters, whichever comes first.
  if (env_.accounts.GetLocalGroups(WidenBytes(name, kMaxWideUserName), groups) != kNerrSuccess) return;
  for (std::string& group : groups) list.Add(std::move(group));
}

bool TForm1::IsUserAdministrator() {
  std::string name;
  if (!env_.accounts.CurrentUserName(name)) return false;
  StringList groups;
  GetUserLocalGroups(name, groups);
  return IndexOfName(groups.Strings(), "Administrators") != -1;
}

}  // namespace tavorin
