#pragma once
// Where an exception goes that ended the program entry or an event of the main thread: the
// program's own handler (the event log of a service, the error box of the editor), else the
// last resort of the platform.

#include <functional>

#include "platform/system/caught_exception.h"

namespace tavorin {

/// Where HandleCurrentException sends what it catches (an empty function: the last resort).
void SetExceptionHandler(std::function<void(const CaughtException&)> handler);
/// Passes the exception in flight to the handler; call only inside a catch block. Never
/// throws.
void HandleCurrentException() noexcept;

/// The last resort for an exception that no handler took: the "Application Error" box on
/// Windows; natively it is dropped.
void ShowUnhandledException(const CaughtException& caught) noexcept;

/// Runs `handler` with `args`, handing any exception it raises to HandleCurrentException.
template <typename Handler, typename... Args>
void RunEvent(const Handler& handler, Args&&... args) noexcept {
  if (!handler) return;
  try {
    handler(std::forward<Args>(args)...);
  } catch (...) {
    HandleCurrentException();
  }
}

}  // namespace tavorin
