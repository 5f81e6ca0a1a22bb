#pragma once
// The module's system interfaces on the running Windows, for the service program and for
// whatever else runs the module on the real system.

#include "platform/system/account_api_win32.h"
#include "platform/system/clock_win32.h"
#include "platform/system/file_system_win32.h"
#include "platform/system/locale_win32.h"
#include "platform/system/power_api_win32.h"
#include "platform/system/process_api_win32.h"
#include "platform/system/registry_win32.h"
#include "service/Unit1.h"

namespace tavorin {

/// The Win32 adapters and the ServiceEnvironment that refers to them; not copyable, since
/// `env` points into this object.
struct Win32ServiceEnvironment {
  Win32ServiceEnvironment() = default;
  Win32ServiceEnvironment(const Win32ServiceEnvironment&) = delete;
  Win32ServiceEnvironment& operator=(const Win32ServiceEnvironment&) = delete;

  Win32Registry registry;
  Win32Clock clock;
  Win32UserLocale locale;
  Win32FileSystem files;
  Win32ProcessApi processes;
  Win32AccountApi accounts;
  Win32PowerApi power;
  ServiceEnvironment env{registry, clock, locale, files, processes, accounts, power};
};

}  // namespace tavorin
