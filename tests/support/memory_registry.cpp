/*
 * Holds a tree of keys under an unnamed root, where each key keeps its subkeys and values in
 * creation order and matches names through SameName. Tests fill the tree directly with CreateKey,
 * SetString, SetDword, SetRaw and DenyAccess. Open then returns a MemoryKeyAccess that works on
 * the same tree through the Registry interface, with one current key chosen by OpenKey or
 * OpenKeyReadOnly and read or written by the value methods. Each open or create that succeeds
 * appends its mask to opened_masks. A key's denied bits make any open that asks for one of them
 * fail.
 */
#include "tests/support/memory_registry.h"

#include <algorithm>

#include "platform/system/registry_values.h"

namespace tavorin::test {
namespace {

// Splits on backslashes and drops empty parts, so "SOFTWARE\Tavorin\" and "\SOFTWARE\Tavorin" both
// give {"SOFTWARE", "Tavorin"}. An empty path gives no parts, which every walk below takes as the
// root.
std::vector<std::string> SplitPath(const std::string& path) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : path) {
    if (c == '\\') {
      if (!part.empty()) parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  if (!part.empty()) parts.push_back(part);
  return parts;
}

template <typename List>
auto FindNamed(List& list, const std::string& name) {
  return std::find_if(list.begin(), list.end(), [&](const auto& entry) { return SameName(entry.first, name); });
}

using Key = MemoryRegistry::Key;

// access_ is the mask given to Open and is used for OpenKey, creation and deletion. current_ and
// current_access_ are the key from the last successful open and the mask it was opened with. The
// store must outlive this object, which keeps only a reference to it.
class MemoryKeyAccess : public Registry {
 public:
  MemoryKeyAccess(MemoryRegistry& store, uint32_t access) : store_(store), access_(access) {}

  bool KeyExists(const std::string& path) override { return Opens(path, kKeyExistsAccess) != nullptr; }

  bool OpenKeyReadOnly(const std::string& path) override {
    // The first mask that shares no bit with the key's denied bits wins, and only that mask is
    // recorded in opened_masks.
    for (uint32_t mask : {kKeyRead, kKeyExistsAccess, kKeyQueryValue}) {
      if (Key* key = Opens(path, mask)) {
        MakeCurrent(key, mask);
        return true;
      }
    }
    return false;
  }

  bool ValueExists(const std::string& name) override { return FindValue(name) != nullptr; }

  int32_t ReadInteger(const std::string& name) override {
    const MemoryRegistry::Value* value = FindValue(name);
    // A missing value, or no current key, throws. The last argument tells IntegerFromData whether
    // the data fits in four bytes.
    if (!value) throw FailedToGetData(name);
    return IntegerFromData(name, value->type, value->data, value->data.size() <= sizeof(int32_t));
  }

  std::string ReadString(const std::string& name) override {
    const MemoryRegistry::Value* value = FindValue(name);
    if (!value || value->data.empty()) return {};
    return StringFromData(name, value->type, value->data);
  }

  std::vector<std::string> GetKeyNames() override {
    std::vector<std::string> names;
    if (current_) {
      for (const auto& [name, key] : current_->subkeys) names.push_back(name);
    }
    return names;
  }

  void CloseKey() override { current_ = nullptr; }

  bool OpenKey(const std::string& path, bool can_create) override {
    Key* key = can_create ? Creates(path) : Opens(path, access_);
    if (!key) return false;
    MakeCurrent(key, access_);
    return true;
  }

  void WriteString(const std::string& name, const std::string& text) override {
    if (!current_ || (current_access_ & kKeySetValue) == 0 || store_.failing_writes.count(name) != 0) {
      throw FailedToSetData(name);
    }
    // Stored as SetString stores it, the text plus one NUL, so "ab" becomes three bytes. An
    // existing value of that name is replaced in place and keeps its position.
    const MemoryRegistry::Value value{RegistryType::kString, text + std::string(1, '\0')};
    auto it = FindNamed(current_->values, name);
    if (it != current_->values.end()) {
      it->second = value;
    } else {
      current_->values.emplace_back(name, value);
    }
  }

  std::vector<std::string> GetValueNames() override {
    std::vector<std::string> names;
    if (current_) {
      for (const auto& [name, value] : current_->values) names.push_back(name);
    }
    return names;
  }

  bool DeleteValue(const std::string& name) override {
    if (!current_ || (current_access_ & kKeySetValue) == 0) return false;
    auto it = FindNamed(current_->values, name);
    if (it == current_->values.end()) return false;
    current_->values.erase(it);
    return true;
  }

  bool DeleteKey(const std::string& path) override {
    const std::vector<std::string> parts = SplitPath(path);
    if (parts.empty()) return false;
    return DeleteBelow(ParentOf(parts), parts.back());
  }

 private:
  Key* Opens(const std::string& path, uint32_t mask) {
    Key* key = store_.Find(path);
    // Any overlap between the requested mask and the key's denied bits fails the open, and a
    // failed open records nothing.
    if (!key || (key->denied & mask) != 0) return nullptr;
    store_.opened_masks.push_back(mask);
    return key;
  }

  // Every missing key on the path is created, once the creation is known to be allowed.
  Key* Creates(const std::string& path) {
    // Example: for "A\B\C" with A present and B missing, only A is checked for kKeyCreateSubKey;
    // then B and C are both made and access_ is recorded once. When every part exists, the path is
    // opened with access_ as in OpenKey without creation.
    Key* key = store_.Find("");
    for (const std::string& part : SplitPath(path)) {
      auto it = FindNamed(key->subkeys, part);
      if (it == key->subkeys.end()) {
        if ((key->denied & kKeyCreateSubKey) != 0) return nullptr;
        store_.CreateKey(path);
        store_.opened_masks.push_back(access_);
        return store_.Find(path);
      }
      key = it->second.get();
    }
    return Opens(path, access_);
  }

  Key* ParentOf(const std::vector<std::string>& parts) {
    Key* key = store_.Find("");
    for (size_t i = 0; key && i + 1 < parts.size(); ++i) {
      auto it = FindNamed(key->subkeys, parts[i]);
      key = it == key->subkeys.end() ? nullptr : it->second.get();
    }
    return key;
  }

  // The subkeys go first, each opened with the object's access; a key that still has
  // subkeys, or refuses its deletion, stays.
  bool DeleteBelow(Key* parent, const std::string& name) {
    if (!parent) return false;
    auto it = FindNamed(parent->subkeys, name);
    if (it == parent->subkeys.end()) return false;
    Key* key = it->second.get();
    // The names are copied first because each recursive call erases from key->subkeys, which would
    // invalidate a loop running over that vector.
    if ((key->denied & access_) == 0) {
      store_.opened_masks.push_back(access_);
      std::vector<std::string> subkeys;
      for (const auto& [subkey, unused] : key->subkeys) subkeys.push_back(subkey);
      for (const std::string& subkey : subkeys) DeleteBelow(key, subkey);
    }
    // Subkeys deleted before a kept sibling stay deleted, so a false result can still leave the
    // subtree smaller.
    if (!key->subkeys.empty() || (key->denied & kKeyDelete) != 0) return false;
    // Dropping current_ keeps later value calls from reaching a destroyed key; they then act as
    // with no open key.
    if (key == current_) current_ = nullptr;
    parent->subkeys.erase(FindNamed(parent->subkeys, name));
    return true;
  }

  void MakeCurrent(Key* key, uint32_t mask) {
    current_ = key;
    current_access_ = mask;
  }

  const MemoryRegistry::Value* FindValue(const std::string& name) {
    if (!current_) return nullptr;
    auto it = FindNamed(current_->values, name);
    return it == current_->values.end() ? nullptr : &it->second;
  }

  MemoryRegistry& store_;
  const uint32_t access_;
  Key* current_ = nullptr;
  uint32_t current_access_ = 0;
};

}  // namespace

MemoryRegistry::Key* MemoryRegistry::Find(const std::string& path) {
  Key* key = &root_;
  for (const std::string& part : SplitPath(path)) {
    auto it = FindNamed(key->subkeys, part);
    if (it == key->subkeys.end()) return nullptr;
    key = it->second.get();
  }
  return key;
}

void MemoryRegistry::CreateKey(const std::string& path) {
  Key* key = &root_;
  for (const std::string& part : SplitPath(path)) {
    auto it = FindNamed(key->subkeys, part);
    if (it == key->subkeys.end()) {
      key->subkeys.emplace_back(part, std::make_unique<Key>());
      it = std::prev(key->subkeys.end());
    }
    key = it->second.get();
  }
}

// Removes the whole subtree at once, ignoring denied bits. A missing path or an empty one changes
// nothing.
void MemoryRegistry::DeleteKey(const std::string& path) {
  std::vector<std::string> parts = SplitPath(path);
  if (parts.empty()) return;
  const std::string last = parts.back();
  parts.pop_back();
  Key* parent = &root_;
  for (const std::string& part : parts) {
    auto it = FindNamed(parent->subkeys, part);
    if (it == parent->subkeys.end()) return;
    parent = it->second.get();
  }
  auto it = FindNamed(parent->subkeys, last);
  if (it != parent->subkeys.end()) parent->subkeys.erase(it);
}

void MemoryRegistry::SetRaw(const std::string& key, const std::string& name, RegistryType type,
                            const std::string& data) {
  CreateKey(key);
  Key* target = Find(key);
  auto it = FindNamed(target->values, name);
  if (it != target->values.end()) {
    it->second = Value{type, data};
  } else {
    target->values.emplace_back(name, Value{type, data});
  }
}

void MemoryRegistry::SetString(const std::string& key, const std::string& name, const std::string& text,
                               RegistryType type) {
  SetRaw(key, name, type, text + std::string(1, '\0'));
}

// Little-endian bytes, as REG_DWORD holds them: 0x12345678 becomes 78 56 34 12.
void MemoryRegistry::SetDword(const std::string& key, const std::string& name, uint32_t value) {
  std::string data(4, '\0');
  for (int i = 0; i < 4; ++i) data[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
  SetRaw(key, name, RegistryType::kDword, data);
}

// Creates the key if needed and adds the rights to those denied before, so repeated calls
// accumulate.
void MemoryRegistry::DenyAccess(const std::string& path, uint32_t rights) {
  CreateKey(path);
  Find(path)->denied |= rights;
}

std::unique_ptr<Registry> MemoryRegistry::Open(uint32_t access) { return std::make_unique<MemoryKeyAccess>(*this, access); }

}  // namespace tavorin::test
