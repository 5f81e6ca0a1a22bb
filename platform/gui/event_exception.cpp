#include "platform/gui/event_exception.h"

#include <utility>

namespace tavorin {
namespace {

std::function<void(const CaughtException&)> event_exception_handler;

}  // namespace

void HandleEventException() noexcept {
  const CaughtException caught = DescribeCurrentException();
  try {
    if (event_exception_handler) event_exception_handler(caught);
  } catch (...) {
    // The handler is the last resort; what fails in it is dropped.
  }
}

void SetEventExceptionHandler(std::function<void(const CaughtException&)> handler) {
  event_exception_handler = std::move(handler);
}

}  // namespace tavorin
