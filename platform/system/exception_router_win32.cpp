#include "platform/system/exception_router.h"
#include "platform/system/message_box_win32.h"

namespace tavorin {

void ShowUnhandledException(const CaughtException& caught) noexcept { ShowExceptionBox(caught); }

}  // namespace tavorin
