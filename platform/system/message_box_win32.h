#pragma once
// The program's boxes: information, error, and the display of an exception that ended the
// program entry or an event of the main thread.

#include <functional>
#include <string>

#include "platform/system/caught_exception.h"

namespace tavorin {

/// A task-modal information box. Never throws.
void ShowInformation(const std::string& title, const std::string& text) noexcept;
/// A task-modal error box. Never throws.
void ShowError(const std::string& title, const std::string& text) noexcept;

/// The "Application Error" box: the exception's class, the program's file name and the
/// message. Never throws.
void ShowExceptionBox(const CaughtException& caught) noexcept;

/// Where HandleCurrentException sends what it catches; without a handler, to
/// ShowExceptionBox.
void SetExceptionHandler(std::function<void(const CaughtException&)> handler);
/// Passes the exception in flight to the handler; call only inside a catch block. Never
/// throws.
void HandleCurrentException() noexcept;

}  // namespace tavorin
