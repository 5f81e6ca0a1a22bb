#pragma once
// The events of the window test programs, one line each, flushed at once so that the test
// script reads them while the program runs.

#include <cstdio>
#include <string>

namespace tavorin {

inline FILE* event_log = nullptr;

/// Opens the event file with the fopen `mode`; false when it cannot be opened.
inline bool OpenEventLog(const char* path, const char* mode) {
  event_log = std::fopen(path, mode);
  return event_log != nullptr;
}

/// Writes one event line.
inline void Log(const std::string& line) {
  std::fprintf(event_log, "%s\n", line.c_str());
  std::fflush(event_log);
}

}  // namespace tavorin
