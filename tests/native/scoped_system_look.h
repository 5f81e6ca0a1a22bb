#pragma once
// A system look in force for one scope of a test, the one before restored at its end.

#include <utility>

#include "platform/gui/system_look.h"

namespace tavorin::test {

class ScopedSystemLook {
 public:
  explicit ScopedSystemLook(SystemLook look) : before_(SetSystemLook(std::move(look))) {}
  ~ScopedSystemLook() { SetSystemLook(std::move(before_)); }
  ScopedSystemLook(const ScopedSystemLook&) = delete;
  ScopedSystemLook& operator=(const ScopedSystemLook&) = delete;

 private:
  SystemLook before_;
};

}  // namespace tavorin::test
