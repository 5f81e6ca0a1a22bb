#include "service/Unit1.h"

#include <cstdio>

#include "platform/system/clock.h"
#include "platform/system/date_time_text.h"
#include "platform/system/file_system.h"
#include "platform/system/locale_format.h"
#include "platform/system/stdio_file.h"
#include "service/log_file.h"
#include "service/log_trim.h"

namespace tavorin {
namespace {

// The bytes that the runtime's text mode puts on disk for the line and its line end:
// every LF becomes CR LF.
void WriteTextLine(std::FILE* file, const std::string& line) {
  std::string bytes;
  bytes.reserve(line.size() + 2);
  for (char c : line) {
    if (c == '\n') bytes += '\r';
    bytes += c;
  }
  bytes += "\r\n";
  std::fwrite(bytes.data(), 1, bytes.size(), file);
}

// Writes the lines that the trim keeps of the log at `path` to a new file at `temp_path`; false
// when that file cannot be made or written. A read of the log that fails throws FileReadError.
// Either way no new file is left behind.
bool WriteTrimmedCopy(FileSystem& files, const std::string& path, const std::string& temp_path) {
  ScopedFile in = files.OpenForReadingDenyWriters(path);
  const int64_t kept_from = FindKeptLines(in.get(), kLogSizeLimit);
  ScopedFile out = OpenFile(temp_path, "wb");
  if (!out) return false;
  bool written;
  try {
    written = WriteKeptLines(in.get(), kept_from, out.get());
  } catch (...) {
    out.reset();
    std::remove(temp_path.c_str());
    throw;
  }
  written = std::fclose(out.release()) == 0 && written;
  if (!written) std::remove(temp_path.c_str());
  return written;
}

}  // namespace

void TTavorin::LogLine(const std::string& message) {
  LogLines.push_back("[ " + FormatDateTime(env_.clock.Now(), env_.locale.Format()) + " ] " + message);
}

void TTavorin::FlushLog() {
  if (DebugLevel == 0) return;
  AppendLinesToFile(LogLines, kLogFileName);
  // Lines are left only when the file did not open.
  KeepNewestWaitingLines();
}

void TTavorin::KeepNewestWaitingLines() {
  if (LogLines.size() > kMaxWaitingLogLines) {
    LogLines.erase(LogLines.begin(), LogLines.end() - static_cast<std::ptrdiff_t>(kMaxWaitingLogLines));
  }
}

void TTavorin::AppendLinesToFile(std::deque<std::string>& lines, const std::string& name) {
  if (lines.empty()) return;
  const std::string path = AppPath + name;
  {
    ScopedFile file = OpenFile(path, "a+b");
    if (!file) return;
    for (const std::string& line : lines) WriteTextLine(file.get(), line);
  }
  lines.clear();
  HideFile(path);
}

void TTavorin::TrimLog() { TrimLogFile(kLogFileName); }

void TTavorin::TrimLogFile(const std::string& name) {
  const std::string path = AppPath + name;
  int64_t size;
  {
    ScopedFile file = OpenFile(path, "rb");
    if (!file) return;
    size = FileSize(file.get());
  }
  if (size < kLogSizeLimit) return;
  // The kept lines go to a fresh file beside the log, which then takes the log's place, so
  // that a failure at any step leaves the log as it was.
  const std::string temp_path = path + ".tmp";
  const bool written = WriteTrimmedCopy(env_.files, path, temp_path);
  if (written && !env_.files.Replace(temp_path, path)) std::remove(temp_path.c_str());
  HideFile(path);
}

void TTavorin::HideFile(const std::string& path) {
  const std::optional<uint32_t> attributes = env_.files.GetAttributes(path);
  if (attributes && (*attributes & kFileAttributeHidden) == 0) env_.files.SetAttributes(path, kFileAttributeHidden);
}

}  // namespace tavorin
