/*
 * Writes error events to the Windows event log and finds the program's own path and file name,
 * growing the path buffer until the whole path fits.
 */
#include "event_log_win32.h"

#include "scoped_handle.h"

namespace tavorin {

void ReportErrorEvent(const std::string& source, const std::string& text) noexcept {
  ScopedEventSource log(RegisterEventSourceA(nullptr, source.c_str()));
  if (!log) return;
  const char* strings[] = {text.c_str()};
  ReportEventA(log.Get(), EVENTLOG_ERROR_TYPE, 0, 0, nullptr, 1, 0, strings, nullptr);
}

std::string ProgramPath() {
  std::string path(MAX_PATH, '\0');
  for (;;) {
    const DWORD length = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
    // A length equal to the buffer size means GetModuleFileNameA cut the path short, so only a
    // shorter result counts as complete.
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);  // truncated: try a larger buffer
  }
}

std::string ProgramFileName() {
  const std::string path = ProgramPath();
  const size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace tavorin
