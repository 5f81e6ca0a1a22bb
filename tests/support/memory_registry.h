#pragma once
// An in-memory HKEY_LOCAL_MACHINE for the native tests: keys compared without regard to
// case, values with their type and raw bytes, and keys that refuse chosen access rights.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/system/name_compare.h"
#include "platform/system/registry.h"

namespace tavorin::test {

class MemoryRegistry : public RegistryFactory {
 public:
  struct Value {
    RegistryType type;
    std::string data;  // raw bytes, as RegQueryValueEx gives them
  };

  /// Creates the key and every missing key on its path (absolute, trailing '\' allowed).
  void CreateKey(const std::string& path);
  void DeleteKey(const std::string& path);
  void SetString(const std::string& key, const std::string& name, const std::string& text,
                 RegistryType type = RegistryType::kString);  // stored with its NUL
  void SetDword(const std::string& key, const std::string& name, uint32_t value);
  void SetRaw(const std::string& key, const std::string& name, RegistryType type, const std::string& data);
  /// Opening the key for any of these rights fails from now on.
  void DenyAccess(const std::string& path, uint32_t rights);

  std::unique_ptr<Registry> Open() override;

  /// Every access mask with which a key was opened, in order.
  std::vector<uint32_t> opened_masks;

  struct Key {
    std::vector<std::pair<std::string, std::unique_ptr<Key>>> subkeys;  // creation order
    std::vector<std::pair<std::string, Value>> values;
    uint32_t denied = 0;
  };
  Key* Find(const std::string& path);

 private:
  Key root_;
};

}  // namespace tavorin::test
