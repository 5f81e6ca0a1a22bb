#include "platform/system/registry_values.h"

#include <cstring>

namespace tavorin {

RegistryError InvalidDataType(const std::string& name) {
  return RegistryError("Invalid data type for '" + name + "'");
}

RegistryError FailedToGetData(const std::string& name) {
  return RegistryError("Failed to get data for '" + name + "'");
}

int32_t IntegerFromData(const std::string& name, RegistryType type, const std::string& data, bool fitted) {
  if (!fitted || data.size() > sizeof(int32_t)) throw FailedToGetData(name);
  if (type != RegistryType::kDword) throw InvalidDataType(name);
  uint32_t bits = 0;  // little-endian, as the registry stores a REG_DWORD
  for (size_t i = 0; i < data.size(); ++i) bits |= uint32_t(uint8_t(data[i])) << (8 * i);
  return static_cast<int32_t>(bits);
}

std::string StringFromData(const std::string& name, RegistryType type, const std::string& data) {
  if (type != RegistryType::kString && type != RegistryType::kExpandString) throw InvalidDataType(name);
  return data.substr(0, data.find('\0'));
}

}  // namespace tavorin
