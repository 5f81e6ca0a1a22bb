/*
 * Runs TTavorin's FlushLog and TrimLog with the real Win32 file system and locale on a temporary
 * folder used as AppPath. The tests check the log's bytes and that the log ends up hidden, while
 * an already hidden file keeps its attributes. They also check how a trim and an append behave
 * while another handle holds the file open.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include "platform/system/file_system_win32.h"
#include "platform/system/locale_win32.h"
#include "platform/system/scoped_handle_win32.h"
#include "platform/system/stdio_file.h"
#include "service/log_file.h"
#include "service/log_trim.h"
#include "tests/service_support/fake_environment.h"

namespace tavorin::test {
namespace {

// Windows guarantees a file set to exactly hidden reads back as 0x2. Wine reports
// FILE_ATTRIBUTE_ARCHIVE on every regular file whatever was set, so these tests check what
// both show: hidden is set, read-only and system are gone.
constexpr DWORD kDroppedByHiding = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_SYSTEM;

class DebugLogWin32Test : public ::testing::Test {
 protected:
  // AppPath ends in a separator, so LogPath is that folder plus kLogFileName.
  DebugLogWin32Test() { module.AppPath = dir.AsAppPath(); }

  std::string LogPath() const { return dir.AsAppPath() + kLogFileName; }
  DWORD Attributes() const { return GetFileAttributesA(LogPath().c_str()); }

  TempDir dir;
  FakeEnvironment fakes;
  Win32FileSystem files;
  Win32UserLocale locale;
  ServiceEnvironment env{fakes.registry, fakes.clock, locale, files, fakes.processes, fakes.accounts, fakes.power};
  TTavorin module{env};
};

TEST_F(DebugLogWin32Test, FlushCreatesAHiddenFile) {
  module.LogLines = {"one"};
  module.FlushLog();
  // Each buffered line is written with CRLF.
  EXPECT_EQ(ReadFileBytes(LogPath()), "one\r\n");
  ASSERT_NE(Attributes(), INVALID_FILE_ATTRIBUTES);
  EXPECT_TRUE(Attributes() & FILE_ATTRIBUTE_HIDDEN);
}

TEST_F(DebugLogWin32Test, VisibleArchivedFileBecomesHidden) {
  WriteFileBytes(LogPath(), "old\r\n");
  ASSERT_TRUE(SetFileAttributesA(LogPath().c_str(), FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_SYSTEM));
  module.LogLines = {"new"};
  module.FlushLog();
  EXPECT_EQ(ReadFileBytes(LogPath()), "old\r\nnew\r\n");
  EXPECT_TRUE(Attributes() & FILE_ATTRIBUTE_HIDDEN);
  EXPECT_EQ(Attributes() & kDroppedByHiding, 0u);
}

TEST_F(DebugLogWin32Test, HiddenArchivedFileKeepsItsAttributes) {
  WriteFileBytes(LogPath(), "");
  const DWORD before = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_SYSTEM;
  ASSERT_TRUE(SetFileAttributesA(LogPath().c_str(), before));
  module.LogLines = {"new"};
  module.FlushLog();
  EXPECT_EQ(ReadFileBytes(LogPath()), "new\r\n");
  // An already hidden file is not touched: even its system bit stays.
  EXPECT_EQ(Attributes(), before);
}

TEST_F(DebugLogWin32Test, TrimReplacesAHiddenLogAndLeavesItHidden) {
  // head is three lines of 42, 52 and 32 bytes, 126 in all. kept repeats kept_line and ends in a z
  // line sized so the file is exactly kLogSizeLimit + 100 bytes. Dropping only two lines would
  // leave kLogSizeLimit + 8, so the expected result is all of kept, kLogSizeLimit - 26 bytes.
  const std::string head = std::string(40, 'a') + "\r\n" + std::string(50, 'b') + "\r\n" + std::string(30, 'c') + "\r\n";
  const std::string kept_line = "[ 12/14/2026 9:05:07 AM ] Checking user:anna\r\n";
  std::string kept;
  while (head.size() + kept.size() + kept_line.size() <= kLogSizeLimit + 100) kept += kept_line;
  kept += std::string(kLogSizeLimit + 100 - head.size() - kept.size() - 2, 'z') + "\r\n";
  WriteFileBytes(LogPath(), head + kept);
  ASSERT_TRUE(SetFileAttributesA(LogPath().c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
  module.TrimLog();
  EXPECT_TRUE(ReadFileBytes(LogPath()) == kept);
  EXPECT_TRUE(Attributes() & FILE_ATTRIBUTE_HIDDEN);
  // No .tmp file may be left beside the log.
  EXPECT_EQ(GetFileAttributesA((LogPath() + ".tmp").c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(DebugLogWin32Test, LogHeldOpenForWritingIsAReadError) {
  const std::string text(kLogSizeLimit + 10, 'x');
  WriteFileBytes(LogPath(), text);
  // Another program writes the file and lets others read and write it: the size can be
  // had, the read that keeps writers out cannot.
  ScopedKernelHandle writer(CreateFileA(LogPath().c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  ASSERT_TRUE(writer);
  try {
    module.TrimLog();
    // Reaching this line means TrimLog returned without the expected FileReadError.
    ADD_FAILURE() << "no error";
  } catch (const FileReadError& error) {
    const std::string prefix = "Cannot open file \"" + LogPath() + "\". ";
    const std::string message = error.what();
    EXPECT_EQ(message.substr(0, prefix.size()), prefix);
    EXPECT_GT(message.size(), prefix.size()) << "the system's text follows";
    // The message is the fixed prefix followed by the system's text, with no final period.
    EXPECT_NE(message.back(), '.');
  }
  writer.Close();
  EXPECT_TRUE(ReadFileBytes(LogPath()) == text);
}

TEST_F(DebugLogWin32Test, LogThatCannotBeOpenedAtAllIsLeftAlone) {
  const std::string text(kLogSizeLimit + 10, 'x');
  WriteFileBytes(LogPath(), text);
  ScopedKernelHandle exclusive(
      CreateFileA(LogPath().c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  ASSERT_TRUE(exclusive);
  EXPECT_NO_THROW(module.TrimLog());
  module.LogLines = {"kept"};
  module.FlushLog();
  // The append fails too, so the line stays buffered; afterwards the file still holds only its
  // original bytes.
  EXPECT_EQ(module.LogLines.size(), 1u) << "the append cannot open it either";
  exclusive.Close();
  EXPECT_TRUE(ReadFileBytes(LogPath()) == text);
}

}  // namespace
}  // namespace tavorin::test
