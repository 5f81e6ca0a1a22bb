#pragma once
#include <functional>
#include <string>

#include "platform/system/registry.h"

namespace tavorin::test {

/// The message of the RegistryError that `read` raises, or empty when it raises none.
inline std::string RegistryErrorOf(const std::function<void()>& read) {
  try {
    read();
  } catch (const RegistryError& error) {
    return error.what();
  }
  return "";
}

}  // namespace tavorin::test
