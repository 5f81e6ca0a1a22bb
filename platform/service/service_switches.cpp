#include "platform/service/service_switches.h"

#include <string_view>

namespace tavorin {
namespace {

char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Switch names are ASCII words, so only ASCII letters fold: the locale's comparison would
// also pass over a soft hyphen, and under a Turkish locale it tells "i" from "I".
bool SameSwitchName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
  }
  return true;
}

}  // namespace

bool HasSwitch(const std::vector<std::string>& arguments, const std::string& name) {
  for (const std::string& argument : arguments) {
    if (!argument.empty() && (argument[0] == '-' || argument[0] == '/') &&
        SameSwitchName(std::string_view(argument).substr(1), name)) {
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
