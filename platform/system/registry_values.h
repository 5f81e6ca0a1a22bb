#pragma once
// How the registry object turns a value's raw data into an integer or a text, and its errors.
// Shared by the Win32 registry and the in-memory one of the tests, so both raise the same errors.

#include <cstdint>
#include <string>

#include "platform/system/registry.h"

namespace tavorin {

/// The integer read: the data was queried into a 4-byte buffer. `fitted` is false when it
/// did not fit ("Failed to get data"); any type but REG_DWORD is "Invalid data type".
int32_t IntegerFromData(const std::string& name, RegistryType type, const std::string& data, bool fitted);

/// The text read of a value with data: REG_SZ or REG_EXPAND_SZ up to the first NUL, as
/// stored; any other type is "Invalid data type". (A value without data reads as empty
/// whatever its type; the caller handles that before asking.)
std::string StringFromData(const std::string& name, RegistryType type, const std::string& data);

/// "Invalid data type for '<name>'".
RegistryError InvalidDataType(const std::string& name);
/// "Failed to get data for '<name>'".
RegistryError FailedToGetData(const std::string& name);
RegistryError FailedToSetData(const std::string& name);

}  // namespace tavorin
