/*
 * Describes the exception in flight by rethrowing it. A std::exception gives its demangled dynamic
 * type and what(); anything else gives a fixed name with no message.
 */
#include "platform/system/caught_exception.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <typeinfo>

namespace tavorin {
namespace {

std::string Demangle(const char* mangled) {
  int status = 0;
  // __cxa_demangle allocates with malloc, hence std::free. On failure the mangled name is kept.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

}  // namespace

CaughtException DescribeCurrentException() noexcept {
  try {
    try {
      throw;
    } catch (const std::exception& e) {
      return {Demangle(typeid(e).name()), e.what()};
    } catch (...) {
      return {"Exception", ""};
    }
  } catch (...) {
    // Only an allocation while describing can fail here.
    return {};
  }
}

}  // namespace tavorin
