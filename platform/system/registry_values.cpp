/*
 * Turns raw registry data into an integer or a text and builds the RegistryError messages that
 * name the value.
 */
#include "platform/system/registry_values.h"

#include <cstring>

namespace tavorin {

namespace {

// The messages name the value as "<what> for '<name>'".
RegistryError NamingValue(const char* what, const std::string& name) {
  return RegistryError(std::string(what) + " for '" + name + "'");
}

}  // namespace

RegistryError InvalidDataType(const std::string& name) { return NamingValue("Invalid data type", name); }
RegistryError FailedToGetData(const std::string& name) { return NamingValue("Failed to get data", name); }
RegistryError FailedToSetData(const std::string& name) { return NamingValue("Failed to set data", name); }

int32_t IntegerFromData(const std::string& name, RegistryType type, const std::string& data, bool fitted) {
  // Size is checked before type, so a value that did not fit reports a failed read even when its
  // type is also wrong.
  if (!fitted || data.size() > sizeof(int32_t)) throw FailedToGetData(name);
  if (type != RegistryType::kDword) throw InvalidDataType(name);
  uint32_t bits = 0;  // little-endian, as the registry stores a REG_DWORD
  // Bytes 01 00 00 00 give 1 and FF FF FF FF give -1; shorter data leaves the high bytes zero.
  for (size_t i = 0; i < data.size(); ++i) bits |= uint32_t(uint8_t(data[i])) << (8 * i);
  return static_cast<int32_t>(bits);
}

std::string StringFromData(const std::string& name, RegistryType type, const std::string& data) {
  if (type != RegistryType::kString && type != RegistryType::kExpandString) throw InvalidDataType(name);
  // Without a NUL, find returns npos and the whole data is kept; data abc followed by a NUL gives
  // abc.
  return data.substr(0, data.find('\0'));
}

}  // namespace tavorin
