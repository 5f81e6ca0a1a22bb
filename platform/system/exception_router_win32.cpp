/*
 * Keeps one program-wide exception handler behind a mutex. Each caught exception is routed to that
 * handler, or to the exception box when none is set or the handler throws.
 */
#include "platform/system/exception_router_win32.h"

#include <mutex>

#include "platform/system/message_box_win32.h"

namespace tavorin {
namespace {

std::mutex handler_lock;
std::function<void(const CaughtException&)> exception_handler;

}  // namespace

void SetExceptionHandler(std::function<void(const CaughtException&)> handler) {
  std::lock_guard lock(handler_lock);
  exception_handler = std::move(handler);
}

void HandleCurrentException() noexcept {
  const CaughtException caught = DescribeCurrentException();
  try {
    std::function<void(const CaughtException&)> handler;
    {
      std::lock_guard lock(handler_lock);
      // The handler is copied under the lock and called outside it, so it may call
      // SetExceptionHandler without deadlocking.
      handler = exception_handler;
    }
    if (handler) {
      handler(caught);
      return;
    }
  } catch (...) {
    // A failing handler leaves the box as the last resort.
  }
  ShowExceptionBox(caught);
}

}  // namespace tavorin
