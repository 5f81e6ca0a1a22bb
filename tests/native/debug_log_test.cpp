// The debug log's buffer and its flush: the lines' stamps, the appends and the attributes.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "service/log_file.h"
#include "service/log_trim.h"
#include "tests/service_support/fake_environment.h"

namespace tavorin::test {
namespace {

namespace fs = std::filesystem;

constexpr char kStamp[] = "[ 12/14/2026 9:05:07 AM ] ";

class DebugLogTest : public ServiceTest {
 protected:
  std::string Log() const { return ReadFileBytes(LogPath()); }
  bool LogExists() const { return fs::exists(LogPath()); }
};

TEST_F(DebugLogTest, LogLineStampsTheMessageAtTheCallAndStaysInMemory) {
  module.LogLine("Checking user:anna");
  fakes.clock.now.second = 59;
  module.LogLine("");
  ASSERT_EQ(module.LogLines.size(), 2u);
  EXPECT_EQ(module.LogLines[0], "[ 12/14/2026 9:05:07 AM ] Checking user:anna");
  EXPECT_EQ(module.LogLines[1], "[ 12/14/2026 9:05:59 AM ] ");
  EXPECT_FALSE(LogExists());
}

TEST_F(DebugLogTest, LogLineInTheFirstSecondAfterMidnightHasNoTime) {
  fakes.clock.now = LocalTime{2026, 12, 15, 2, 0, 0, 0, 750};
  module.LogLine("Service started");
  EXPECT_EQ(module.LogLines.back(), "[ 12/15/2026 ] Service started");
}

TEST_F(DebugLogTest, FlushAppendsAtEveryLevelButZero) {
  for (int32_t level : {-4, -1, 0, 1, 2, 4}) {
    fs::remove(LogPath());
    module.DebugLevel = level;
    module.LogLines = {"a"};
    module.FlushLog();
    EXPECT_EQ(LogExists(), level != 0) << level;
    EXPECT_EQ(module.LogLines.empty(), level != 0) << level;
  }
}

TEST_F(DebugLogTest, FlushWithEmptyBufferOpensNothingAndTouchesNoAttributes) {
  module.FlushLog();
  EXPECT_FALSE(LogExists());
  WriteFileBytes(LogPath(), "old\r\n");
  module.FlushLog();
  EXPECT_EQ(Log(), "old\r\n");
  EXPECT_TRUE(fakes.files.set_calls.empty());
}

TEST_F(DebugLogTest, FirstFlushCreatesWritesCrLfAndHides) {
  module.LogLine("one");
  module.LogLine("two");
  module.FlushLog();
  EXPECT_EQ(Log(), std::string(kStamp) + "one\r\n" + kStamp + "two\r\n");
  EXPECT_TRUE(module.LogLines.empty());
  using SetCall = std::pair<std::string, uint32_t>;
  EXPECT_EQ(fakes.files.set_calls, (std::vector<SetCall>{{LogPath(), 2u}}));
}

TEST_F(DebugLogTest, FlushAppendsToTheExistingFile) {
  WriteFileBytes(LogPath(), "old\r\n");
  module.LogLines = {"new"};
  module.FlushLog();
  EXPECT_EQ(Log(), "old\r\nnew\r\n");
}

TEST_F(DebugLogTest, TextModeLineEnds) {
  // Every LF written becomes CR LF, a CR before it included; an empty line is its end alone.
  module.LogLines = {"a\nb", "", "c\r\nd", "e\r"};
  module.FlushLog();
  EXPECT_EQ(Log(), "a\r\nb\r\n\r\nc\r\r\nd\r\ne\r\r\n");
}

TEST_F(DebugLogTest, VisibleFileBecomesExactlyHiddenAndHiddenOneKeepsItsAttributes) {
  struct Row {
    uint32_t before;
    bool set;
    uint32_t after;
  };
  for (const Row& row : {Row{0x20, true, 0x2}, Row{0x21, true, 0x2}, Row{0x22, false, 0x22}, Row{0x26, false, 0x26}}) {
    WriteFileBytes(LogPath(), "");
    fakes.files.attributes[LogPath()] = row.before;
    fakes.files.set_calls.clear();
    module.LogLines = {"a"};
    module.FlushLog();
    EXPECT_EQ(fakes.files.set_calls.size(), row.set ? 1u : 0u) << row.before;
    EXPECT_EQ(fakes.files.attributes[LogPath()], row.after) << row.before;
  }
}

TEST_F(DebugLogTest, FailedOpenKeepsTheLinesForTheNextFlush) {
  module.AppPath = dir.AsAppPath() + "missing" + (dir.AsAppPath().back());
  module.LogLine("first");
  module.FlushLog();
  EXPECT_EQ(module.LogLines.size(), 1u);
  EXPECT_TRUE(fakes.files.set_calls.empty());

  module.AppPath = dir.AsAppPath();
  fakes.clock.now.minute = 6;
  module.LogLine("second");
  module.FlushLog();
  EXPECT_EQ(Log(), "[ 12/14/2026 9:05:07 AM ] first\r\n[ 12/14/2026 9:06:07 AM ] second\r\n");
  EXPECT_TRUE(module.LogLines.empty());
}

TEST_F(DebugLogTest, BufferKeepsTheNewestTenThousandLinesWhileFlushesFail) {
  module.AppPath = dir.AsAppPath() + "missing" + (dir.AsAppPath().back());
  for (int i = 1; i <= 10005; ++i) module.LogLine("line " + std::to_string(i));
  module.FlushLog();
  ASSERT_EQ(module.LogLines.size(), 10000u);
  EXPECT_EQ(StripStamp(module.LogLines.front()), "line 6");
  EXPECT_EQ(StripStamp(module.LogLines.back()), "line 10005");
}

TEST_F(DebugLogTest, EmptyAppPathFlushesAndTrimsInTheWorkingFolder) {
  const fs::path previous = fs::current_path();
  fs::current_path(dir.path());
  module.AppPath.clear();
  module.LogLines = {"a"};
  module.FlushLog();
  const std::string flushed = ReadFileBytes(kLogFileName);
  std::string big;
  for (int n = 0; big.size() <= static_cast<size_t>(kLogSizeLimit); ++n) big += "line " + std::to_string(n) + "\r\n";
  WriteFileBytes(kLogFileName, big);
  module.TrimLog();
  const std::string trimmed = ReadFileBytes(kLogFileName);
  fs::current_path(previous);
  EXPECT_EQ(flushed, "a\r\n");
  EXPECT_LT(trimmed.size(), static_cast<size_t>(kLogSizeLimit));
  EXPECT_TRUE(big.ends_with(trimmed) && !trimmed.empty()) << trimmed.size() << " bytes kept";
}

}  // namespace
}  // namespace tavorin::test
