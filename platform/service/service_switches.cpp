#include "platform/service/service_switches.h"

#include "platform/system/name_compare.h"

namespace tavorin {

bool HasSwitch(const std::vector<std::string>& arguments, const std::string& name) {
  for (const std::string& argument : arguments) {
    if (!argument.empty() && (argument[0] == '-' || argument[0] == '/') &&
        SameName(std::string_view(argument).substr(1), name)) {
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
