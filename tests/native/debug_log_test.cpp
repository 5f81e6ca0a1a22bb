#include <cstdio>
#include <filesystem>
#include <string>

#include "service/log_file.h"
#include "service/log_trim.h"
#include "tests/service_support/fake_environment.h"

namespace tavorin::test {
namespace {

namespace fs = std::filesystem;

constexpr char kStamp[] = "[ 12/14/2026 9:05:07 AM ] ";

// Lines of `body` ending in `end`, padded with one last line so that the whole is `size` bytes.
std::string LogOfSize(size_t size, const std::string& end) {
  std::string text;
  for (int n = 0; text.size() + 64 < size; ++n) text += kStamp + std::string("Checking user:") + std::to_string(n) + end;
  text += std::string(size - text.size() - end.size(), 'x') + end;
  return text;
}

std::string Repeated(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// What the trim writes back for `text` when nothing is dropped: every line end CR LF.
std::string WithCrLf(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      out += "\r\n";
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

class DebugLogTest : public ServiceTest {
 protected:
  std::string Log() const { return ReadFileBytes(LogPath()); }
  std::string TempPath() const { return LogPath() + ".tmp"; }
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

TEST_F(DebugLogTest, EmptyAppPathUsesTheWorkingFolder) {
  const fs::path previous = fs::current_path();
  fs::current_path(dir.path());
  module.AppPath.clear();
  module.LogLines = {"a"};
  module.FlushLog();
  WriteFileBytes(kLogFileName, LogOfSize(kLogSizeLimit + 10, "\r\n"));
  module.TrimLog();
  const uintmax_t size = fs::file_size(kLogFileName);
  fs::current_path(previous);
  EXPECT_LT(size, static_cast<uintmax_t>(kLogSizeLimit));
}

TEST_F(DebugLogTest, TrimAtTheSizeLimit) {
  struct Row {
    size_t size;
    const char* end;
    bool rewritten;
  };
  for (const Row& row : {Row{kLogSizeLimit - 1, "\n", false}, Row{kLogSizeLimit, "\n", true},
                         Row{kLogSizeLimit, "\r", true}, Row{kLogSizeLimit, "\r\n", true}}) {
    const std::string text = LogOfSize(row.size, row.end);
    ASSERT_EQ(text.size(), row.size);
    WriteFileBytes(LogPath(), text);
    fakes.files.attributes.clear();
    fakes.files.set_calls.clear();
    module.DebugLevel = 0;  // the trim runs at every level
    module.TrimLog();
    EXPECT_TRUE(Log() == (row.rewritten ? WithCrLf(text) : text)) << row.size << " bytes, ends " << int(row.end[0]);
    EXPECT_EQ(fakes.files.set_calls.size(), row.rewritten ? 1u : 0u) << row.size;
    if (row.rewritten) {
      EXPECT_EQ(fakes.files.attributes[LogPath()], kFileAttributeHidden) << row.size;
    }
    EXPECT_FALSE(fs::exists(TempPath()));
  }
}

TEST_F(DebugLogTest, TrimDropsTheOldestLinesUntilTheirLengthsWithLineEndsReachTheExcess) {
  // 100 bytes over the limit, first lines of 40, 50 and 30 bytes: 42, 94, then 126, so all three go.
  const std::string head = std::string(40, 'a') + "\r\n" + std::string(50, 'b') + "\r\n" + std::string(30, 'c') + "\r\n";
  const std::string tail = LogOfSize(kLogSizeLimit + 100 - head.size(), "\r\n");
  WriteFileBytes(LogPath(), head + tail);
  fakes.files.attributes[LogPath()] = 0x22;
  module.TrimLog();
  const std::string log = Log();
  EXPECT_TRUE(log == tail) << log.size() << " bytes kept of " << tail.size() << " expected";
  EXPECT_EQ(fakes.files.attributes[LogPath()], kFileAttributeHidden);
}

TEST_F(DebugLogTest, TrimOfLineEndsAloneKeepsTheNewestOfThem) {
  std::string text;
  for (int i = 0; i < 524289; ++i) text += "\r\n";  // 1,048,578 bytes, every line empty
  WriteFileBytes(LogPath(), text);
  module.TrimLog();
  EXPECT_EQ(Log().size(), static_cast<size_t>(kLogSizeLimit));
  EXPECT_EQ(fakes.files.attributes[LogPath()], kFileAttributeHidden);
}

TEST_F(DebugLogTest, TrimOfManyShortLinesKeepsTheNewestThatFitTheLimit) {
  std::string text;
  std::vector<size_t> line_starts;
  for (int n = 0; n < 600000; ++n) {
    line_starts.push_back(text.size());
    text += "Checking user:" + std::to_string(n) + "\r\n";
  }
  WriteFileBytes(LogPath(), text);
  module.TrimLog();
  const std::string log = Log();
  ASSERT_LE(log.size(), static_cast<size_t>(kLogSizeLimit));
  // The newest lines, cut at a line start, and no line dropped that would have fitted.
  const size_t cut = text.size() - log.size();
  EXPECT_TRUE(std::binary_search(line_starts.begin(), line_starts.end(), cut)) << "cut at byte " << cut;
  EXPECT_TRUE(text.compare(cut, std::string::npos, log) == 0);
  EXPECT_GT(log.size() + std::string("Checking user:599999\r\n").size(), static_cast<size_t>(kLogSizeLimit));
  EXPECT_TRUE(log.ends_with("\r\nChecking user:599999\r\n"));
}

TEST_F(DebugLogTest, TrimOfAMissingFileDoesNothing) {
  module.TrimLog();
  EXPECT_FALSE(LogExists());
  EXPECT_TRUE(fakes.files.set_calls.empty());
}

TEST_F(DebugLogTest, TrimKeepsTheLogWhenTheReplacementFails) {
  const std::string text = LogOfSize(kLogSizeLimit + 500, "\r\n");
  for (bool temp_blocked : {false, true}) {
    WriteFileBytes(LogPath(), text);
    fakes.files.replace_fails = !temp_blocked;
    if (temp_blocked) fs::create_directory(TempPath());  // the temporary file cannot be created
    module.TrimLog();
    EXPECT_TRUE(Log() == text) << temp_blocked;
    EXPECT_EQ(fs::exists(TempPath()), temp_blocked) << "no temporary file is left behind";
    EXPECT_EQ(fakes.files.attributes[LogPath()], kFileAttributeHidden) << "hidden as after any trim";
  }
}

TEST_F(DebugLogTest, TrimTakesTheSizeInSixtyFourBits) {
  // Sparse: 4 GiB and 10 bytes, of which only the first line is text; a size cut to 32 bits
  // would read 10 and leave the file alone.
  WriteFileBytes(LogPath(), "first line\r\n");
  std::error_code error;
  fs::resize_file(LogPath(), (uintmax_t{1} << 32) + 10, error);
  if (error) GTEST_SKIP() << "no sparse files here: " << error.message();
  module.TrimLog();
  EXPECT_EQ(fs::file_size(LogPath()), 0u);
}

// The line rules of the trim, on small texts: `excess` is the size over the limit.
TEST(TrimLogStream, SplitsDropsAndRewritesLines) {
  struct Row {
    const char* what;
    std::string text;
    int64_t excess;
    std::string kept;
  };
  const std::string big(kTrimBufferSize - 1, 'x');  // a CR LF across two reads
  const Row rows[] = {
      {"nothing over: all kept", "a\r\nb\r\n", 0, "a\r\nb\r\n"},
      {"lone LF, lone CR, last line without end", "a\nb\rc\r\nd", 0, "a\r\nb\r\nc\r\nd\r\n"},
      {"LF then CR ends two lines", "a\n\rb", 0, "a\r\n\r\nb\r\n"},
      {"empty line kept", "a\r\n\r\nb\r\n", 0, "a\r\n\r\nb\r\n"},
      {"text after the first NUL ignored", std::string("a\r\nb\0c\r\nd\r\n", 11), 0, "a\r\nb\r\n"},
      {"NUL first", std::string("\0a\r\n", 4), 0, ""},
      {"empty", "", 0, ""},
      {"sum reaches the excess exactly", "aaaa\r\nbbbb\r\ncc\r\n", 12, "cc\r\n"},
      {"sum passes the excess", "aaaa\r\nbbbb\r\ncc\r\n", 7, "cc\r\n"},
      {"line end counted", "aaaa\r\nbbbb\r\ncc\r\n", 5, "bbbb\r\ncc\r\n"},
      {"line end counted at the last line", "aaaa\r\nbbbb\r\ncc\r\n", 13, ""},
      {"empty lines count their line end", "\r\n\r\nab\r\ncd\r\n", 5, "cd\r\n"},
      {"lone CR counts 2", "ab\rcd", 4, "cd\r\n"},
      {"lone CR counts 2, past it", "ab\rcd", 5, ""},
      {"lone LF counts 2, empty line after the cut kept", "ab\n\ncd", 4, "\r\ncd\r\n"},
      {"every line dropped", "\r\n\r\n", 3, ""},
      {"NUL inside the dropped part", std::string("ab\0cd\r\nef", 9), 1, ""},
      // Longer than one read, whose every line is dropped: the counts over whole reads.
      {"lone LFs count 2 over whole reads", Repeated("ab\n", 600000), 1600000, Repeated("ab\r\n", 200000)},
      {"lone CRs and CR LFs count 2 over whole reads", Repeated("a\r\rb\r\n", 300000), 8 * 200000 + 3,
       "\r\nb\r\n" + Repeated("a\r\n\r\nb\r\n", 99999)},
      {"CR LF across reads, kept", big + "\r\ny", 0, big + "\r\ny\r\n"},
      {"CR LF across reads, cut at its CR", big + "\r\ny", static_cast<int64_t>(big.size()) + 2, "y\r\n"},
      {"CR LF across reads, counted once", big + "\r\ny", static_cast<int64_t>(big.size()) + 3, ""},
  };
  for (const Row& row : rows) {
    std::FILE* in = std::tmpfile();
    std::FILE* out = std::tmpfile();
    ASSERT_TRUE(in && out);
    std::fwrite(row.text.data(), 1, row.text.size(), in);
    std::rewind(in);
    EXPECT_TRUE(TrimLogStream(in, out, kLogSizeLimit + row.excess)) << row.what;
    std::rewind(out);
    std::string kept(row.kept.size() + 16, '\0');
    kept.resize(std::fread(kept.data(), 1, kept.size(), out));
    EXPECT_EQ(kept, row.kept) << row.what;
    std::fclose(in);
    std::fclose(out);
  }
}

TEST(TrimLogStream, ReportsAFailedWrite) {
  std::FILE* in = std::tmpfile();
  std::fputs("a\r\n", in);
  std::rewind(in);
  TempDir dir;
  WriteFileBytes(dir.path() / "x", "");
  std::FILE* read_only = std::fopen((dir.path() / "x").string().c_str(), "rb");
  EXPECT_FALSE(TrimLogStream(in, read_only, kLogSizeLimit));
  std::fclose(read_only);
  std::fclose(in);
}

}  // namespace
}  // namespace tavorin::test
