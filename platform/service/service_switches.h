#pragma once
// The command-line switches of a service program.

#include <string>
#include <vector>

namespace tavorin {

enum class ServiceAction { kRun, kInstall, kUninstall };

struct ServiceSwitches {
  ServiceAction action = ServiceAction::kRun;
  bool silent = false;  // no box when installing or removing succeeds
};

/// True when one of `arguments` is "-" or "/" followed by `name` with its ASCII letters in any case.
bool HasSwitch(const std::vector<std::string>& arguments, const std::string& name);

/// Reads "INSTALL", "UNINSTALL" and "SILENT" from the arguments (the program name
/// excluded); "INSTALL" wins over "UNINSTALL".
ServiceSwitches ParseServiceSwitches(const std::vector<std::string>& arguments);

}  // namespace tavorin
