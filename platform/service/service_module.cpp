#include "platform/service/service_module.h"

#include <stdexcept>

namespace tavorin {

uint32_t AcceptedControls(const ServiceSettings& settings) {
  uint32_t accepted = kAcceptShutdown;
  if (settings.AllowStop) accepted |= kAcceptStop;
  if (settings.AllowPause) accepted |= kAcceptPauseContinue;
  return accepted;
}

void ServiceModule::Controller(uint32_t code) {
  if (ServiceThread* thread = thread_.load()) thread->PostControl(code);
}

ServiceThread& ServiceModule::ServiceThreadOf() {
  ServiceThread* thread = thread_.load();
  if (thread == nullptr) throw std::logic_error("no service thread is running");
  return *thread;
}

}  // namespace tavorin
