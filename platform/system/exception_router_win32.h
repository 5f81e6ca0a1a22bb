#pragma once
// Where an exception goes that ended the program entry or an event of the main thread:
// the program's own handler (the event log of a service), else the "Application Error" box.

#include <functional>

#include "platform/system/caught_exception.h"

namespace tavorin {

/// Where HandleCurrentException sends what it catches; without a handler, to
/// ShowExceptionBox.
void SetExceptionHandler(std::function<void(const CaughtException&)> handler);
/// Passes the exception in flight to the handler; call only inside a catch block. Never
/// throws.
void HandleCurrentException() noexcept;

}  // namespace tavorin
