#pragma once
// The shell, which opens documents and web addresses with the programs the user chose.

#include <string>

namespace tavorin {

class ShellApi {
 public:
  virtual ~ShellApi() = default;
  /// ShellExecuteA with the desktop window as owner, the verb "open", `file`, no parameters,
  /// no folder and SW_SHOWNORMAL; whatever it answers, nothing is reported.
  virtual void Open(const std::string& file) = 0;
};

}  // namespace tavorin
