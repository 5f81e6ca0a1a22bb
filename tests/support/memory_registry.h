#pragma once
// An in-memory HKEY_LOCAL_MACHINE for the native tests: keys compared without regard to
// case, values with their type and raw bytes, and keys that refuse chosen access rights.

#include <cstdint>
#include <memory>
#include <set>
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
    friend bool operator==(const Value&, const Value&) = default;
  };

  /// Creates the key and every missing key on its path (absolute, trailing '\' allowed).
  void CreateKey(const std::string& path);
  void DeleteKey(const std::string& path);
  void SetString(const std::string& key, const std::string& name, const std::string& text,
                 RegistryType type = RegistryType::kString);  // stored with its NUL
  void SetDword(const std::string& key, const std::string& name, uint32_t value);
  void SetRaw(const std::string& key, const std::string& name, RegistryType type, const std::string& data);
  /// Opening the key for any of these rights fails from now on; so does creating a subkey
  /// when kKeyCreateSubKey is among them, and deleting the key when kKeyDelete is.
  void DenyAccess(const std::string& path, uint32_t rights);

  std::unique_ptr<Registry> Open(uint32_t access) override;

  /// Every access mask with which a key was opened or created, in order.
  std::vector<uint32_t> opened_masks;
  /// Names of values whose write fails, as when the key is deleted while it is open.
  std::set<std::string> failing_writes;

  struct Key {
    std::vector<std::pair<std::string, std::unique_ptr<Key>>> subkeys;  // creation order
    std::vector<std::pair<std::string, Value>> values;                  // creation order
    uint32_t denied = 0;
  };
  /// The key, or nullptr when there is none.
  Key* Find(const std::string& path);

 private:
  Key root_;
};

}  // namespace tavorin::test
