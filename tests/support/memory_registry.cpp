#include "tests/support/memory_registry.h"

#include <algorithm>

#include "platform/system/registry_values.h"

namespace tavorin::test {
namespace {

constexpr uint32_t kKeyRead = 0x20019;
constexpr uint32_t kKeyExistsMask = 0x20009;
constexpr uint32_t kKeyQueryValue = 0x0001;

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

class MemoryKeyAccess : public Registry {
 public:
  explicit MemoryKeyAccess(MemoryRegistry& store) : store_(store) {}

  bool KeyExists(const std::string& path) override { return Opens(path, kKeyExistsMask) != nullptr; }

  bool OpenKeyReadOnly(const std::string& path) override {
    for (uint32_t mask : {kKeyRead, kKeyExistsMask, kKeyQueryValue}) {
      if (MemoryRegistry::Key* key = Opens(path, mask)) {
        current_ = key;
        return true;
      }
    }
    return false;
  }

  bool ValueExists(const std::string& name) override { return FindValue(name) != nullptr; }

  int32_t ReadInteger(const std::string& name) override {
    const MemoryRegistry::Value* value = FindValue(name);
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

 private:
  MemoryRegistry::Key* Opens(const std::string& path, uint32_t mask) {
    MemoryRegistry::Key* key = store_.Find(path);
    if (!key || (key->denied & mask) != 0) return nullptr;
    store_.opened_masks.push_back(mask);
    return key;
  }

  const MemoryRegistry::Value* FindValue(const std::string& name) {
    if (!current_) return nullptr;
    auto it = FindNamed(current_->values, name);
    return it == current_->values.end() ? nullptr : &it->second;
  }

  MemoryRegistry& store_;
  MemoryRegistry::Key* current_ = nullptr;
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

void MemoryRegistry::SetDword(const std::string& key, const std::string& name, uint32_t value) {
  std::string data(4, '\0');
  for (int i = 0; i < 4; ++i) data[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
  SetRaw(key, name, RegistryType::kDword, data);
}

void MemoryRegistry::DenyAccess(const std::string& path, uint32_t rights) {
  CreateKey(path);
  Find(path)->denied |= rights;
}

std::unique_ptr<Registry> MemoryRegistry::Open() { return std::make_unique<MemoryKeyAccess>(*this); }

}  // namespace tavorin::test
