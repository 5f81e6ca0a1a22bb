#pragma once
#include <map>

#include "platform/system/process_api.h"

namespace tavorin::test {

/// A process list with an owner (or a failing step) for each id.
class FakeProcesses : public ProcessApi {
 public:
  bool list_fails = false;
  std::vector<uint32_t> ids;
  std::map<uint32_t, ProcessOwner> owners;  // an id without an entry fails to open
  std::vector<uint32_t> queried;

  bool EnumProcesses(size_t capacity, std::vector<uint32_t>& out) override {
    if (list_fails) return false;
    out.assign(ids.begin(), ids.begin() + std::min(capacity, ids.size()));
    return true;
  }
  ProcessOwner QueryOwner(uint32_t id) override {
    queried.push_back(id);
    auto it = owners.find(id);
    return it == owners.end() ? ProcessOwner{OwnerFailure::kOpenProcess, ""} : it->second;
  }
};

}  // namespace tavorin::test
