/*
 * Writes one error event under a named event source with the text as its only string, and silently
 * does nothing when the source cannot be opened.
 */
#include "platform/service/event_log_win32.h"

#include <windows.h>

#include "platform/system/scoped_handle_win32.h"

namespace tavorin {

void ReportErrorEvent(const std::string& source, const std::string& text) noexcept {
  ScopedEventSource log(RegisterEventSourceA(nullptr, source.c_str()));
  if (!log) return;
  const char* strings[] = {text.c_str()};
  ReportEventA(log.Get(), EVENTLOG_ERROR_TYPE, 0, 0, nullptr, 1, 0, strings, nullptr);
}

}  // namespace tavorin
