// The debug log's buffer and its flush: the lines' stamps, the appends, the attributes and the
// bound on lines that wait for a later flush.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/schedule_store.h"
#include "service/log_file.h"
#include "service/log_trim.h"
#include "tests/service_support/fake_environment.h"

namespace tavorin::test {
namespace {

namespace fs = std::filesystem;

// The stamp LogLine puts before each message at the fake clock's starting time: the formatted
// local time between "[ " and " ] ".
constexpr char kStamp[] = "[ 12/14/2026 9:05:07 AM ] ";

class DebugLogTest : public ServiceTest {
 protected:
  // Reads the whole log file as raw bytes, so CR LF endings can be compared exactly.
  std::string Log() const { return ReadFileBytes(LogPath()); }
  bool LogExists() const { return fs::exists(LogPath()); }
};

TEST_F(DebugLogTest, LogLineStampsTheMessageAtTheCallAndStaysInMemory) {
  // The stamp is taken when LogLine is called, not at flush. Moving the clock after the first line
  // changes only the second line's stamp, and an empty message keeps its stamp.
  module.LogLine("Checking user:anna");
  fakes.clock.now.second = 59;
  module.LogLine("");
  ASSERT_EQ(module.LogLines.size(), 2u);
  EXPECT_EQ(module.LogLines[0], "[ 12/14/2026 9:05:07 AM ] Checking user:anna");
  EXPECT_EQ(module.LogLines[1], "[ 12/14/2026 9:05:59 AM ] ");
  // Lines stay in memory until FlushLog, so no file exists yet.
  EXPECT_FALSE(LogExists());
}

TEST_F(DebugLogTest, LogLineInTheFirstSecondAfterMidnightHasNoTime) {
  // At 0:00:00 with 750 ms, the stamp is the date alone, following the same midnight rule as the
  // date-time text.
  fakes.clock.now = LocalTime{2026, 12, 15, 2, 0, 0, 0, 750};
  module.LogLine("Service started");
  EXPECT_EQ(module.LogLines.back(), "[ 12/15/2026 ] Service started");
}

TEST_F(DebugLogTest, FlushAppendsAtEveryLevelButZero) {
  // Negative and positive levels all write and empty the buffer. Only level 0 leaves the file
  // absent and the line unwritten.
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
  // A second flush with nothing buffered also leaves an existing file's bytes unchanged.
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
  // The one attribute call made on the new file is recorded with the log's path and the value 2.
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
  // Trace: "a\nb" gives "a\r\nb\r\n". "" gives "\r\n". "c\r\nd" keeps its CR before the new one,
  // giving "c\r\r\nd\r\n". "e\r" gives "e\r\r\n".
  EXPECT_EQ(Log(), "a\r\nb\r\n\r\nc\r\r\nd\r\ne\r\r\n");
}

TEST_F(DebugLogTest, VisibleFileBecomesExactlyHiddenAndHiddenOneKeepsItsAttributes) {
  struct Row {
    uint32_t before;
    bool set;
    uint32_t after;
  };
  // A file whose attributes lack bit 0x2 gets one set call and ends with exactly 0x2, so 0x21 also
  // becomes 0x2. A file that already has 0x2 (0x22, 0x26) gets no call and keeps its value.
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
  // Pointing AppPath into a folder that does not exist makes the open fail. The line stays
  // buffered and no attributes are touched. The next flush writes it first, still under its own
  // earlier stamp.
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

TEST_F(DebugLogTest, AnOpenLogTakesEveryLineAndOnlyLinesThatWaitAreBounded) {
  enum class Ending { kFlushNotOpened, kTickEndedBeforeItsFlush };
  struct Row {
    const char* what;
    int waiting_rounds;  // rounds whose lines no flush writes, each ended as `ending` says
    int lines_per_round;
    Ending ending;
    int last_lines;  // logged before the flush that opens the log
  };
  // The bound applies only to lines left over from flushes that did not open the log or from ticks
  // that ended early. A flush that opens the log writes everything buffered.
  const int bound = static_cast<int>(TTavorin::kMaxWaitingLogLines);
  const Row rows[] = {
      {"more lines than the bound before one flush", 0, 0, Ending::kFlushNotOpened, bound + 500},
      {"fewer waiting lines than the bound", 3, 100, Ending::kFlushNotOpened, 10},
      {"one flush not opened with more lines than the bound", 1, bound + 5, Ending::kFlushNotOpened, 10},
      {"a log not opened for many ticks", 25, 1000, Ending::kFlushNotOpened, 1000},
      {"ticks that end before their flush", 25, 1000, Ending::kTickEndedBeforeItsFlush, 1000},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    ModuleOnFakes run;
    const std::string missing = run.dir.AsAppPath() + "missing" + run.dir.AsAppPath().back();
    // Each round's lines bear its own second, so a line that moved to another stamp shows.
    std::vector<std::string> logged;
    // Each round stamps its lines with second round % 60 and records in logged the exact text
    // LogLine should produce. A line kept under the wrong stamp then fails the comparison.
    auto log_round = [&](int round, int lines) {
      run.fakes.clock.now.second = round % 60;
      for (int i = 0; i < lines; ++i) {
        const std::string message = "round " + std::to_string(round) + " line " + std::to_string(i);
        run.module.LogLine(message);
        logged.push_back("[ 12/14/2026 9:05:" + std::string(round % 60 < 10 ? "0" : "") + std::to_string(round % 60) +
                         " AM ] " + message);
      }
    };
    // A reload at count 0 that fails on its first read: the tick ends having logged nothing.
    run.fakes.registry.SetString(store::kBaseKey, store::kDebugValue, "3");
    run.module.DebugLevel = 3;
    for (int round = 0; round < row.waiting_rounds; ++round) {
      log_round(round, row.lines_per_round);
      if (row.ending == Ending::kFlushNotOpened) {
        run.module.AppPath = missing;
        run.module.FlushLog();
      } else {
        EXPECT_THROW(run.module.Timer1Timer(), RegistryError);
      }
      // After each round, the buffer holds the newest min(total logged, bound) lines in their
      // logged order, so the oldest lines are dropped first.
      const size_t kept = std::min(logged.size(), TTavorin::kMaxWaitingLogLines);
      ASSERT_EQ(run.module.LogLines.size(), kept) << "round " << round;
      ASSERT_TRUE(std::equal(run.module.LogLines.begin(), run.module.LogLines.end(), logged.end() - kept))
          << "round " << round << ": the newest lines, in order";
    }
    // The waiting lines are captured before the last round, whose lines may push the buffer past
    // the bound. The successful flush must write all of them, waiting lines first.
    const size_t waiting = run.module.LogLines.size();
    const std::vector<std::string> kept_lines(logged.end() - waiting, logged.end());
    log_round(row.waiting_rounds, row.last_lines);
    run.module.AppPath = run.dir.AsAppPath();
    run.module.FlushLog();
    std::vector<std::string> expected = kept_lines;
    expected.insert(expected.end(), logged.end() - row.last_lines, logged.end());
    std::string text;
    for (const std::string& line : expected) text += line + "\r\n";
    EXPECT_TRUE(ReadFileBytes(run.LogPath()) == text) << "the waiting lines first, then the new ones";
    EXPECT_TRUE(run.module.LogLines.empty());
  }
}

TEST_F(DebugLogTest, EmptyAppPathFlushesAndTrimsInTheWorkingFolder) {
  const fs::path previous = fs::current_path();
  // With AppPath empty, the log's name resolves against the working folder. The test therefore
  // switches into its temporary folder and reads both results before switching back.
  fs::current_path(dir.path());
  module.AppPath.clear();
  module.LogLines = {"a"};
  module.FlushLog();
  const std::string flushed = ReadFileBytes(kLogFileName);
  std::string big;
  // Builds content just over kLogSizeLimit. Trimming must leave a non-empty tail of it that is
  // under the limit.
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
