#include "platform/system/exception_router.h"

namespace tavorin {

// The native builds show nothing: their tests install a handler of their own.
void ShowUnhandledException(const CaughtException&) noexcept {}

}  // namespace tavorin
