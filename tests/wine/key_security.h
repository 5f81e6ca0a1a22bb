#pragma once
// Registry key DACLs for tests of what a key refuses; Wine checks them when a key is opened
// and when a subkey is created below it.

#include <windows.h>

namespace tavorin::test {

/// Grants Everyone only `granted` on the key (0: an empty DACL, nothing granted); true on success.
inline bool GrantEveryoneOnly(HKEY key, DWORD granted) {
  alignas(DWORD) BYTE acl_buffer[256];
  ACL* acl = reinterpret_cast<ACL*>(acl_buffer);
  BYTE sid[SECURITY_MAX_SID_SIZE];
  DWORD sid_size = sizeof(sid);
  SECURITY_DESCRIPTOR descriptor;
  return InitializeAcl(acl, sizeof(acl_buffer), ACL_REVISION) &&
         CreateWellKnownSid(WinWorldSid, nullptr, sid, &sid_size) &&
         (granted == 0 || AddAccessAllowedAce(acl, ACL_REVISION, granted, sid)) &&
         InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION) &&
         SetSecurityDescriptorDacl(&descriptor, TRUE, acl, FALSE) &&
         RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, &descriptor) == ERROR_SUCCESS;
}

/// Gives the key a NULL DACL, which grants everything, so that it can be deleted again.
inline void GrantEverything(HKEY key) {
  SECURITY_DESCRIPTOR descriptor;
  InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION);
  SetSecurityDescriptorDacl(&descriptor, TRUE, nullptr, FALSE);
  RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, &descriptor);
}

}  // namespace tavorin::test
