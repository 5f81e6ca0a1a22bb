#pragma once
// Where an exception that escapes an event handler goes: the application shows it and the
// message loop goes on. Nothing throws through the code that runs the handlers.

#include <functional>

#include "platform/system/caught_exception.h"

namespace tavorin {

/// Hands the exception in flight to the installed handler; call only inside a catch block.
/// Never throws; with no handler installed the exception is dropped.
void HandleEventException() noexcept;
/// Installs what HandleEventException calls (an empty function: nothing).
void SetEventExceptionHandler(std::function<void(const CaughtException&)> handler);

/// Runs `handler` with `args`, handing any exception it raises to HandleEventException.
template <typename Handler, typename... Args>
void RunEvent(const Handler& handler, Args&&... args) noexcept {
  if (!handler) return;
  try {
    handler(std::forward<Args>(args)...);
  } catch (...) {
    HandleEventException();
  }
}

}  // namespace tavorin
