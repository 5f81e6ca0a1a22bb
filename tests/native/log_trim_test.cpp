// The cut-back of the debug log: the module's trim at its size limit, and the two passes that
// find the kept lines and copy them.

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/system/stdio_file.h"
#include "service/log_file.h"
#include "service/log_trim.h"
#include "tests/service_support/fake_environment.h"

namespace tavorin::test {
namespace {

namespace fs = std::filesystem;

constexpr char kStamp[] = "[ 12/14/2026 9:05:07 AM ] ";

// Log lines ending in `end`, padded with one last line so that the whole is `size` bytes.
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

// The lines of a log as the trim reads them: NUL bytes left out, ends at CR LF, a lone CR or a
// lone LF, and a last line without an end.
std::vector<std::string> LinesOf(const std::string& bytes) {
  std::string text;
  for (char c : bytes) {
    if (c != '\0') text += c;
  }
  std::vector<std::string> lines;
  std::string line;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      lines.push_back(line);
      line.clear();
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      line += text[i];
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

std::string WithCrLf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// What any cut-back of `original` must give: at most the limit; lines that each end in CR LF
// with no NUL; the newest whole lines of the log with no byte made up, as many as fit.
void ExpectNewestLinesThatFit(const std::string& original, const std::string& log, const std::string& what) {
  EXPECT_LE(log.size(), static_cast<size_t>(kLogSizeLimit)) << what;
  const std::vector<std::string> kept = LinesOf(log);
  EXPECT_TRUE(log == WithCrLf(kept)) << what << ": every line ends in CR LF, no NUL";
  const std::vector<std::string> all = LinesOf(original);
  ASSERT_LE(kept.size(), all.size()) << what;
  const size_t first = all.size() - kept.size();
  EXPECT_TRUE(std::equal(kept.begin(), kept.end(), all.begin() + first)) << what << ": the newest lines as they were";
  if (first > 0) {
    EXPECT_GT(log.size() + all[first - 1].size() + 2, static_cast<size_t>(kLogSizeLimit))
        << what << ": the next older line would have fitted";
  }
}

// A log whose reads fail once `readable` bytes have been read, as where a part of the file
// cannot be read.
ScopedFile FailingLog(std::string bytes, size_t readable) {
  struct State {
    std::string bytes;
    size_t readable;
    size_t position = 0;
  };
  const cookie_io_functions_t functions{
      [](void* cookie, char* to, size_t size) -> ssize_t {
        State& log = *static_cast<State*>(cookie);
        if (log.readable == 0) return -1;
        const size_t length = std::min({size, log.readable, log.bytes.size() - log.position});
        std::memcpy(to, log.bytes.data() + log.position, length);
        log.position += length;
        log.readable -= length;
        return static_cast<ssize_t>(length);
      },
      nullptr,
      [](void* cookie, off64_t* offset, int whence) {
        State& log = *static_cast<State*>(cookie);
        const off64_t base = whence == SEEK_END ? log.bytes.size() : whence == SEEK_CUR ? log.position : 0;
        log.position = static_cast<size_t>(base + *offset);
        *offset = static_cast<off64_t>(log.position);
        return 0;
      },
      [](void* cookie) {
        delete static_cast<State*>(cookie);
        return 0;
      }};
  ScopedFile file(fopencookie(new State{std::move(bytes), readable}, "rb", functions));
  std::setvbuf(file.get(), nullptr, _IONBF, 0);  // every read reaches the read function
  return file;
}

// The message of the FileReadError that `pass` throws, or "no error".
template <typename Pass>
std::string ReadErrorOf(Pass pass) {
  try {
    pass();
  } catch (const FileReadError& error) {
    return error.what();
  }
  return "no error";
}

class LogTrimTest : public ServiceTest {
 protected:
  std::string Log() const { return ReadFileBytes(LogPath()); }
  std::string TempPath() const { return LogPath() + ".tmp"; }
};

TEST_F(LogTrimTest, TrimAtTheSizeLimit) {
  struct Row {
    size_t size;
    const char* end;
    bool rewritten;
  };
  // A CR LF log that fits comes back as it was; below the limit none is even rewritten.
  for (const Row& row : {Row{kLogSizeLimit - 1, "\n", false}, Row{kLogSizeLimit - 1, "\r", false},
                         Row{kLogSizeLimit, "\r\n", true}}) {
    const std::string text = LogOfSize(row.size, row.end);
    ASSERT_EQ(text.size(), row.size);
    WriteFileBytes(LogPath(), text);
    fakes.files.attributes.clear();
    fakes.files.set_calls.clear();
    module.DebugLevel = 0;  // the trim runs at every level
    module.TrimLog();
    EXPECT_TRUE(Log() == text) << row.size << " bytes, ends " << int(row.end[0]);
    EXPECT_EQ(fakes.files.set_calls.size(), row.rewritten ? 1u : 0u) << row.size;
    if (row.rewritten) {
      EXPECT_EQ(fakes.files.attributes[LogPath()], kFileAttributeHidden) << row.size;
    }
    EXPECT_FALSE(fs::exists(TempPath()));
  }
}

TEST_F(LogTrimTest, TrimOfAnyLogKeepsTheNewestWholeLinesThatFit) {
  const std::string nuls(kLogSizeLimit, '\0');
  const std::string long_line(kLogSizeLimit + 10, 'x');
  struct Row {
    const char* what;
    std::string text;
  };
  const Row rows[] = {
      {"lone LF", LogOfSize(kLogSizeLimit + 1000, "\n")},
      {"lone LF, exactly the limit", LogOfSize(kLogSizeLimit, "\n")},
      {"lone CR", LogOfSize(kLogSizeLimit + 1000, "\r")},
      {"NUL run in the middle", LogOfSize(600000, "\r\n") + nuls + LogOfSize(600000, "\r\n")},
      {"NUL tail", LogOfSize(450000, "\r\n") + nuls},
      {"NULs inside lines and line ends", Repeated(std::string("ab\0c\r\0\nd\0\0\n", 11), 150000)},
      {"unterminated last line", LogOfSize(kLogSizeLimit + 100, "\r\n") + "last words"},
      {"newest line longer than the limit", LogOfSize(1000, "\r\n") + long_line},
      {"a line longer than the limit before short ones",
       LogOfSize(1000, "\r\n") + long_line + "\r\n" + LogOfSize(500000, "\r\n")},
  };
  for (const Row& row : rows) {
    WriteFileBytes(LogPath(), row.text);
    fakes.files.attributes.clear();
    module.TrimLog();
    ExpectNewestLinesThatFit(row.text, Log(), row.what);
    EXPECT_EQ(fakes.files.attributes[LogPath()], kFileAttributeHidden) << row.what;
  }
}

TEST_F(LogTrimTest, TrimKeepsTheLinesOnBothSidesOfANulRun) {
  // A power-off zeroed the tail before it reached the disk; later runs appended after it.
  const std::string before = LogOfSize(450000, "\r\n");
  const std::string after = kStamp + std::string("Service started\r\n") + kStamp + "Service stopped\r\n";
  WriteFileBytes(LogPath(), before + std::string(kLogSizeLimit, '\0') + after);
  module.TrimLog();
  EXPECT_TRUE(Log() == before + after) << Log().size() << " bytes kept";
}

TEST_F(LogTrimTest, TrimDropsTheOldestLinesUntilTheirLengthsWithLineEndsReachTheExcess) {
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

TEST_F(LogTrimTest, TrimOfLineEndsAloneKeepsTheNewestOfThem) {
  std::string text;
  for (int i = 0; i < 524289; ++i) text += "\r\n";  // 1,048,578 bytes, every line empty
  WriteFileBytes(LogPath(), text);
  module.TrimLog();
  EXPECT_EQ(Log().size(), static_cast<size_t>(kLogSizeLimit));
  EXPECT_EQ(fakes.files.attributes[LogPath()], kFileAttributeHidden);
}

TEST_F(LogTrimTest, TrimOfManyShortLinesKeepsTheNewestThatFitTheLimit) {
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

TEST_F(LogTrimTest, TrimOfAMissingFileDoesNothing) {
  module.TrimLog();
  EXPECT_FALSE(fs::exists(LogPath()));
  EXPECT_TRUE(fakes.files.set_calls.empty());
}

TEST_F(LogTrimTest, TrimKeepsTheLogWhenTheReplacementFails) {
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

TEST_F(LogTrimTest, AReadThatFailsEndsTheStopWithTheLogWhole) {
  const std::string text = LogOfSize(kLogSizeLimit + 500, "\r\n");
  struct Row {
    const char* what;
    size_t readable;
  };
  // The search from the end reads the whole text (all but 500 bytes are kept), then the copy.
  for (const Row& row : {Row{"in the search", kTrimBufferSize}, Row{"in the copy", text.size() + 100}}) {
    WriteFileBytes(LogPath(), text);
    fakes.files.open_for_reading = [&](const std::string& path) { return FailingLog(ReadFileBytes(path), row.readable); };
    fakes.files.set_calls.clear();
    module.DebugLevel = 0;
    module.LogLines = {"waiting"};
    bool stopped = true;
    EXPECT_EQ(ReadErrorOf([&] { module.ServiceStop(stopped); }), "Stream read error") << row.what;
    EXPECT_TRUE(Log() == text) << row.what;
    EXPECT_FALSE(fs::exists(TempPath())) << row.what;
    EXPECT_TRUE(fakes.files.set_calls.empty()) << row.what << ": the trim ends before it hides the file";
    EXPECT_EQ(module.LogLines.size(), 1u) << row.what << ": the stop ends before it empties the buffer";
  }
}

TEST_F(LogTrimTest, TrimTakesTheSizeInSixtyFourBits) {
  // Sparse: a hole, then lines up to 4 GiB and 10 bytes. A size cut to 32 bits would read 10
  // and leave the file alone.
  const std::string text = LogOfSize(kLogSizeLimit + 10, "\r\n");
  std::error_code error;
  WriteFileBytes(LogPath(), "");
  fs::resize_file(LogPath(), (uintmax_t{1} << 32) - kLogSizeLimit, error);
  if (error) GTEST_SKIP() << "no sparse files here: " << error.message();
  {
    std::FILE* file = std::fopen(LogPath().c_str(), "ab");
    ASSERT_TRUE(file);
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
  }
  ASSERT_EQ(fs::file_size(LogPath()), (uintmax_t{1} << 32) + 10);
  module.TrimLog();
  ExpectNewestLinesThatFit(text, Log(), "after a hole");
}

// The trim's two passes over a log in a temporary file: the kept lines found from the end, then
// copied.
std::string Trimmed(const std::string& text, int64_t limit) {
  std::FILE* in = std::tmpfile();
  std::FILE* out = std::tmpfile();
  std::fwrite(text.data(), 1, text.size(), in);
  EXPECT_TRUE(WriteKeptLines(in, FindKeptLines(in, limit), out));
  std::rewind(out);
  std::string kept(text.size() * 2 + 16, '\0');
  kept.resize(std::fread(kept.data(), 1, kept.size(), out));
  std::fclose(in);
  std::fclose(out);
  return kept;
}

// The line rules of the trim, on small texts and small limits.
TEST(TrimLogPasses, SplitKeepAndRewriteLines) {
  struct Row {
    const char* what;
    std::string text;
    int64_t limit;
    std::string kept;
  };
  const int64_t all = kLogSizeLimit;
  const std::string big(kTrimBufferSize - 1, 'x');
  const Row rows[] = {
      {"all fit: all kept", "a\r\nb\r\n", 6, "a\r\nb\r\n"},
      {"lone LF, lone CR, last line without end", "a\nb\rc\r\nd", all, "a\r\nb\r\nc\r\nd\r\n"},
      {"LF then CR ends two lines", "a\n\rb", all, "a\r\n\r\nb\r\n"},
      {"empty line kept", "a\r\n\r\nb\r\n", all, "a\r\n\r\nb\r\n"},
      {"NULs left out, the lines around them kept", std::string("a\r\nb\0c\r\nd\r\n", 11), all, "a\r\nbc\r\nd\r\n"},
      {"NUL first", std::string("\0a\r\n", 4), all, "a\r\n"},
      {"NULs between CR and LF", std::string("a\r\0\0\nb", 6), all, "a\r\nb\r\n"},
      {"NULs between LF and CR", std::string("a\n\0\rb", 5), all, "a\r\n\r\nb\r\n"},
      {"NULs after the last line end make no line", std::string("a\r\n\0\0", 5), all, "a\r\n"},
      {"NULs alone", std::string(3, '\0'), all, ""},
      {"empty", "", all, ""},
      {"the newest lines that fit exactly", "aaaa\r\nbbbb\r\ncc\r\n", 4, "cc\r\n"},
      {"the next would not fit", "aaaa\r\nbbbb\r\ncc\r\n", 9, "cc\r\n"},
      {"line end counted", "aaaa\r\nbbbb\r\ncc\r\n", 11, "bbbb\r\ncc\r\n"},
      {"not even the newest fits", "aaaa\r\nbbbb\r\ncc\r\n", 3, ""},
      {"empty lines count their line end", "\r\n\r\nab\r\ncd\r\n", 7, "cd\r\n"},
      {"lone CR counts 2", "ab\rcd", 4, "cd\r\n"},
      {"lone CR counts 2, all fit", "ab\rcd", 8, "ab\r\ncd\r\n"},
      {"lone LF counts 2, the empty line fits", "ab\n\ncd", 6, "\r\ncd\r\n"},
      {"last line without end counts 2", "ab\ncd", 3, ""},
      {"no line fits", "\r\n\r\n", 1, ""},
      {"NUL inside an older line", std::string("ab\0cd\r\nef", 9), 9, "ef\r\n"},
      {"NUL inside an older line, all fit", std::string("ab\0cd\r\nef", 9), 10, "abcd\r\nef\r\n"},
      // Longer than one read.
      {"lone LFs over whole reads", Repeated("ab\n", 600000), 800000, Repeated("ab\r\n", 200000)},
      {"lone CRs and CR LFs over whole reads", Repeated("a\r\rb\r\n", 300000), 8 * 99999 + 5,
       "\r\nb\r\n" + Repeated("a\r\n\r\nb\r\n", 99999)},
      {"NUL run over whole reads", "a\r\n" + std::string(3 * kTrimBufferSize + 5, '\0') + "b\r\n", all, "a\r\nb\r\n"},
      {"CR LF across two reads from the start", big + "\r\ny", all, big + "\r\ny\r\n"},
      {"CR LF across two reads from the end", "y\r\n" + big, all, "y\r\n" + big + "\r\n"},
      {"CR LF across two reads from the end, cut after it", "y\r\n" + big, static_cast<int64_t>(big.size()) + 4,
       big + "\r\n"},
      {"a line longer than a read, not kept", big + big + "\r\ny", static_cast<int64_t>(big.size()) + 3, "y\r\n"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(Trimmed(row.text, row.limit), row.kept) << row.what;
  }
}

TEST(TrimLogPasses, ReportAFailedWrite) {
  std::FILE* in = std::tmpfile();
  std::fputs("a\r\n", in);
  TempDir dir;
  WriteFileBytes(dir.path() / "x", "");
  std::FILE* read_only = std::fopen((dir.path() / "x").string().c_str(), "rb");
  EXPECT_FALSE(WriteKeptLines(in, FindKeptLines(in, kLogSizeLimit), read_only));
  std::fclose(read_only);
  std::fclose(in);
}

TEST(TrimLogPasses, AReadThatFailsPartwayIsTheClassLibrarysError) {
  // Every line fits, so the search reads the whole text from the end and the copy reads it
  // again from the start.
  const std::string text = Repeated("a line\r\n", 3 * kTrimBufferSize / 8);
  {
    ScopedFile log = FailingLog(text, kTrimBufferSize + 100);
    EXPECT_EQ(ReadErrorOf([&] { FindKeptLines(log.get(), kLogSizeLimit); }), "Stream read error");
  }
  {
    ScopedFile log = FailingLog(text, text.size() + kTrimBufferSize + 100);
    ASSERT_EQ(FindKeptLines(log.get(), kLogSizeLimit), 0);
    ScopedFile out(std::tmpfile());
    EXPECT_EQ(ReadErrorOf([&] { WriteKeptLines(log.get(), 0, out.get()); }), "Stream read error");
  }
}

}  // namespace
}  // namespace tavorin::test
