#pragma once
// The registry object of the class-library layer: one object per operation, rooted at
// HKEY_LOCAL_MACHINE, with at most one current key. Abstract so that the core can be tested
// on an in-memory registry; the Win32 one is in registry_win32.h.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace tavorin {

/// A value of the wrong type, or data that cannot be read or written; the message names the value.
class RegistryError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The registry's value types, numbered as Windows numbers them.
enum class RegistryType : uint32_t {
  kNone = 0,
  kString = 1,        // REG_SZ
  kExpandString = 2,  // REG_EXPAND_SZ
  kBinary = 3,
  kDword = 4,
  kMultiString = 7,
  kQword = 11,
};

/// Key access rights, as Windows numbers them.
inline constexpr uint32_t kKeyQueryValue = 0x0001;     // KEY_QUERY_VALUE
inline constexpr uint32_t kKeySetValue = 0x0002;       // KEY_SET_VALUE
inline constexpr uint32_t kKeyCreateSubKey = 0x0004;   // KEY_CREATE_SUB_KEY
inline constexpr uint32_t kKeyDelete = 0x10000;        // DELETE
inline constexpr uint32_t kKeyExistsAccess = 0x20009;  // READ_CONTROL | KEY_QUERY_VALUE | KEY_ENUMERATE_SUB_KEYS
inline constexpr uint32_t kKeyRead = 0x20019;          // KEY_READ
inline constexpr uint32_t kKeyAllAccess = 0xF003F;     // KEY_ALL_ACCESS

class Registry {
 public:
  virtual ~Registry() = default;

  /// True when the key (an absolute path) opens for READ_CONTROL | KEY_QUERY_VALUE |
  /// KEY_ENUMERATE_SUB_KEYS; it is closed again at once.
  virtual bool KeyExists(const std::string& path) = 0;
  /// Makes the key current, opened with KEY_READ, else 0x20009, else KEY_QUERY_VALUE; on
  /// success the previous current key is closed, on failure it stays current.
  virtual bool OpenKeyReadOnly(const std::string& path) = 0;
  /// True when the current key has a value of that name, of any type.
  virtual bool ValueExists(const std::string& name) = 0;
  /// A REG_DWORD value as a signed integer; throws RegistryError otherwise.
  virtual int32_t ReadInteger(const std::string& name) = 0;
  /// The text of a REG_SZ or REG_EXPAND_SZ value up to its first NUL, unexpanded; a missing
  /// value or one without data reads as empty; throws RegistryError for other types.
  virtual std::string ReadString(const std::string& name) = 0;
  /// The names of the current key's subkeys, in enumeration order.
  virtual std::vector<std::string> GetKeyNames() = 0;
  /// Closes the current key, if any.
  virtual void CloseKey() = 0;

  /// Makes the key current, opened with the object's access; with `can_create` a missing key
  /// is created, with every missing key above it, non-volatile and with default security. On
  /// success the previous current key is closed, on failure it stays current.
  virtual bool OpenKey(const std::string& path, bool can_create) = 0;
  /// Writes `text` and a NUL as a REG_SZ value of the current key, replacing any value of that
  /// name; throws RegistryError "Failed to set data for '%s'" when the write fails.
  virtual void WriteString(const std::string& name, const std::string& text) = 0;
  /// The names of the current key's values, in enumeration order.
  virtual std::vector<std::string> GetValueNames() = 0;
  /// Deletes a value of the current key; false when it stays.
  virtual bool DeleteValue(const std::string& name) = 0;
  /// Deletes the key (an absolute path) with every subkey below it, each subkey's own subkeys
  /// before the subkey, opening them with the object's access; false when the key stays.
  virtual bool DeleteKey(const std::string& path) = 0;
};

/// Makes a fresh registry object for each operation.
class RegistryFactory {
 public:
  virtual ~RegistryFactory() = default;
  /// A registry object whose OpenKey and DeleteKey open keys with `access` (kKeyRead,
  /// kKeyAllAccess, ...); the existence test and the read-only open use their own rights.
  virtual std::unique_ptr<Registry> Open(uint32_t access) = 0;
};

}  // namespace tavorin
