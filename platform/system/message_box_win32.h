#pragma once
// The program's boxes: information, error, and the "Application Error" box of an exception.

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

}  // namespace tavorin
