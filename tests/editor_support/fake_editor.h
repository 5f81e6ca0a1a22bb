#pragma once
// The main window on the system fakes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/Unit1.h"
#include "platform/system/shell.h"
#include "platform/system/version_info.h"
#include "tests/support/fake_accounts.h"
#include "tests/support/fake_file_system.h"
#include "tests/support/memory_registry.h"

namespace tavorin::test {

/// Records the texts of the message boxes instead of showing them.
class FakeMessages : public MessageDisplay {
 public:
  void ShowMessage(const std::string& text) override { shown.push_back(text); }
  std::vector<std::string> shown;
};

/// A program file's version resource: the file version given, or none.
class FakeVersionInfo : public VersionInfoApi {
 public:
  std::optional<FixedFileVersion> version = FixedFileVersion{0x00010000, 0x00000014};
  std::vector<std::string> paths;
  std::optional<FixedFileVersion> FileVersion(const std::string& path) override {
    paths.push_back(path);
    return version;
  }
};

/// Records what the shell was asked to open.
class FakeShell : public ShellApi {
 public:
  std::vector<std::string> opened;
  void Open(const std::string& file) override { opened.push_back(file); }
};

inline constexpr char kFakeProgramPath[] = "C:\\Program Files\\Tavorin\\tavorin.exe";

struct EditorFakes {
  MemoryRegistry registry;
  FakeAccounts accounts;
  FakeMessages messages;
  FakeFileSystem files;
  FakeVersionInfo versions;
  FakeShell shell;
  EditorEnvironment env{registry, accounts, messages, files, versions, shell, kFakeProgramPath};
};

/// Row `row` of a schedule as one character per column: the flag's decimal digit.
inline std::string RowText(const WeeklySchedule& schedule, int row) {
  std::string text;
  for (const auto& column : schedule) text += static_cast<char>('0' + column[row]);
  return text;
}

/// Every row of `schedule` set from its text (digits, one per column).
inline void FillSchedule(WeeklySchedule& schedule, const std::vector<std::string>& rows) {
  for (size_t row = 0; row < rows.size(); ++row) {
    for (size_t col = 0; col < schedule.size(); ++col) schedule[col][row] = rows[row][col] - '0';
  }
}

/// A fixture with a window on fakes.
class EditorTest : public ::testing::Test {
 protected:
  EditorFakes fakes;
  TForm1 form{fakes.env};
};

}  // namespace tavorin::test
