/*
 * Derives the accepted-control bits from the settings and keeps the module's pointer to the
 * running service thread under thread_lock_. Control codes from the dispatcher reach the thread
 * only while one is attached.
 */
#include "platform/service/service_module.h"

#include <stdexcept>

namespace tavorin {

// Shutdown is always accepted. For example, AllowStop true and AllowPause false give 0x4 | 0x1 =
// 0x5.
uint32_t AcceptedControls(const ServiceSettings& settings) {
  uint32_t accepted = kAcceptShutdown;
  if (settings.AllowStop) accepted |= kAcceptStop;
  if (settings.AllowPause) accepted |= kAcceptPauseContinue;
  return accepted;
}

void ServiceModule::Controller(uint32_t code) {
  std::lock_guard lock(thread_lock_);
  if (thread_ != nullptr) thread_->PostControl(code);
}

void ServiceModule::AttachServiceThread(ServiceThread* thread) {
  std::lock_guard lock(thread_lock_);
  thread_ = thread;
}

ServiceThread& ServiceModule::ServiceThreadOf() {
  std::lock_guard lock(thread_lock_);
  if (thread_ == nullptr) throw std::logic_error("no service thread is running");
  return *thread_;
}

}  // namespace tavorin
