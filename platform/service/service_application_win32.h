#pragma once
// The service application: installs or removes its module's service, or runs it under the
// service control manager (dispatcher thread, service main, service thread, state reports,
// event log). Knows the service control manager and nothing of the module but its contract.

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/service/service_module.h"

namespace tavorin {

class ServiceApplication {
 public:
  ServiceApplication();
  /// Destroys the module: its ServiceDestroy (an exception goes to HandleCurrentException),
  /// then its destructor.
  ~ServiceApplication();
  ServiceApplication(const ServiceApplication&) = delete;
  ServiceApplication& operator=(const ServiceApplication&) = delete;

  /// The caption of the success and failure boxes.
  void SetTitle(std::string title) { title_ = std::move(title); }
  /// Takes the module, then fires its ServiceCreate.
  void AddModule(std::unique_ptr<ServiceModule> module);
  /// Installs, removes or runs the service as the command line says; returns when the
  /// program is to end.
  void Run();

 private:
  void Install(bool silent);
  void Uninstall(bool silent);
  void RunDispatcher();
  void ServiceMain(const char* service_name);
  static void WINAPI ServiceMainCallback(DWORD argc, LPSTR* argv);

  std::string title_;
  std::unique_ptr<ServiceModule> module_;
};

}  // namespace tavorin
