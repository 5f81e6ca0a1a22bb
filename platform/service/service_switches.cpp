#include "platform/service/service_switches.h"

namespace tavorin {
namespace {

char FoldAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool SameIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
  }
  return true;
}

}  // namespace

bool HasSwitch(const std::vector<std::string>& arguments, const std::string& name) {
  for (const std::string& argument : arguments) {
    if (!argument.empty() && (argument[0] == '-' || argument[0] == '/') &&
        SameIgnoringCase(argument.substr(1), name)) {
      return true;
    }
  }
  return false;
}

ServiceSwitches ParseServiceSwitches(const std::vector<std::string>& arguments) {
  ServiceSwitches switches;
  if (HasSwitch(arguments, "INSTALL")) {
    switches.action = ServiceAction::kInstall;
  } else if (HasSwitch(arguments, "UNINSTALL")) {
    switches.action = ServiceAction::kUninstall;
  }
  switches.silent = HasSwitch(arguments, "SILENT");
  return switches;
}

}  // namespace tavorin
