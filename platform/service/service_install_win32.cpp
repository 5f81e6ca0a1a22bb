// Installing and removing the service: the success and failure boxes of the switches.

#include <windows.h>
#include <winsvc.h>

#include "platform/service/event_log_win32.h"
#include "platform/service/service_application_win32.h"
#include "platform/system/message_box_win32.h"
#include "platform/system/program_win32.h"
#include "platform/system/scoped_handle_win32.h"
#include "platform/system/system_error_win32.h"

namespace tavorin {
namespace {

/// Throws SystemError when the manager cannot be opened, for the program entry to show.
ScopedServiceHandle OpenManager() {
  ScopedServiceHandle manager(OpenSCManagerA(nullptr, nullptr, SC_MANAGER_ALL_ACCESS));
  if (!manager) throw SystemError(GetLastError());
  return manager;
}

}  // namespace

void ServiceApplication::Install(bool silent) {
  const ServiceSettings& settings = module_->Settings();
  ScopedServiceHandle manager = OpenManager();
  // Quoted: unquoted, a path with a blank ("C:\Program Files\...") would let the system run
  // a program named after the path's first word, as the local system account.
  const std::string command = "\"" + ProgramPath() + "\"";
  ScopedServiceHandle service(CreateServiceA(manager.Get(), settings.Name.c_str(), settings.DisplayName.c_str(),
                                             SERVICE_ALL_ACCESS, SERVICE_WIN32_OWN_PROCESS,
                                             static_cast<DWORD>(settings.Start), static_cast<DWORD>(settings.Severity),
                                             command.c_str(), nullptr, nullptr, nullptr, nullptr, nullptr));
  if (!service) {
    const SystemError error(GetLastError());
    ShowError(title_, "Service \"" + settings.DisplayName + "\" failed to install: " + error.what());
    return;
  }
  if (!silent) ShowInformation(title_, "Service installed successfully");
}

void ServiceApplication::Uninstall(bool silent) {
  const ServiceSettings& settings = module_->Settings();
  ScopedServiceHandle manager = OpenManager();
  ScopedServiceHandle service(OpenServiceA(manager.Get(), settings.Name.c_str(), SERVICE_ALL_ACCESS));
  if (!service || !DeleteService(service.Get())) {
    const SystemError error(GetLastError());
    ShowError(title_, "Service \"" + settings.DisplayName + "\" failed to uninstall: " + error.what());
    return;
  }
  if (!silent) ShowInformation(title_, "Service uninstalled successfully");
}

}  // namespace tavorin
