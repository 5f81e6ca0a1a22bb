#include "service/log_trim.h"

#include <algorithm>
#include <vector>

#include "platform/system/stdio_file.h"

namespace tavorin {
namespace {

// The class library's message for a read of a file that fails.
constexpr char kReadError[] = "Stream read error";

void ReadAt(std::FILE* in, int64_t offset, char* bytes, size_t length) {
  if (!SeekFile(in, offset) || std::fread(bytes, 1, length, in) != length) throw FileReadError(kReadError);
}

// NUL runs can be long (a zeroed tail of megabytes): they are passed over in chunks whose
// test the compiler turns into vector compares.
constexpr size_t kChunk = 64;

bool AllZero(const char* bytes) {
  unsigned char any = 0;
  for (size_t i = 0; i < kChunk; ++i) any |= static_cast<unsigned char>(bytes[i]);
  return any == 0;
}

// The length of the NUL run that ends at bytes[end - 1].
size_t ZerosBefore(const char* bytes, size_t end) {
  size_t start = end;
  while (start >= kChunk && AllZero(bytes + (start - kChunk))) start -= kChunk;
  while (start > 0 && bytes[start - 1] == '\0') --start;
  return end - start;
}

// The length of the NUL run that starts at bytes[0].
size_t ZerosFrom(const char* bytes, size_t length) {
  size_t end = 0;
  while (length - end >= kChunk && AllZero(bytes + end)) end += kChunk;
  while (end < length && bytes[end] == '\0') ++end;
  return end;
}

// Takes the log's bytes from its end backward and keeps its lines, newest first, while their
// written lengths fit the limit. A LF is a line end of its own or the end of a CR LF, which is
// known only once the byte before it (NULs passed over) has been seen.
class KeptLinesFinder {
 public:
  KeptLinesFinder(int64_t limit, int64_t size) : limit_(limit), cut_(size) {}

  /// Takes the bytes at [offset, offset + length), which come just before those taken so far;
  /// true once the oldest kept line is known.
  bool Take(const char* bytes, int64_t offset, size_t length) {
    size_t i = length;
    while (i > 0) {
      const char c = bytes[i - 1];
      if (c == '\0') {
        i -= ZerosBefore(bytes, i);
        continue;
      }
      --i;
      if (c == '\n') {
        if (LineStartsAt(offset + i + 1)) return true;
        after_lf_ = true;
      } else if (c == '\r') {
        if (after_lf_) {
          after_lf_ = false;  // the CR of a CR LF
        } else if (LineStartsAt(offset + i + 1)) {
          return true;
        }
      } else {
        ++text_;
        after_lf_ = false;
      }
    }
    // The line being read has outgrown the room left, wherever it starts.
    return kept_ + text_ + 2 > limit_;
  }

  /// The offset of the oldest kept line once the file's first byte has been taken.
  int64_t AtFileStart() {
    LineStartsAt(0);
    return cut_;
  }

  int64_t Cut() const { return cut_; }

 private:
  // A line starts at `start` (after a line end, or at the file's start); the line from there
  // is kept when it fits.
  bool LineStartsAt(int64_t start) {
    // After the last line end, NUL bytes alone make no line.
    if (ended_ || text_ != 0) {
      if (kept_ + text_ + 2 > limit_) return true;
      kept_ += text_ + 2;
      cut_ = start;
    }
    text_ = 0;
    ended_ = true;
    return false;
  }

  const int64_t limit_;
  int64_t cut_;               // where the kept lines start
  int64_t kept_ = 0;          // their written length
  int64_t text_ = 0;          // text bytes of the line being read
  bool ended_ = false;        // a line end has been taken
  bool after_lf_ = false;     // the last byte taken, NULs passed over, was a LF
};

// Copies the text of the kept lines and writes every line end as CR LF.
class LineWriter {
 public:
  explicit LineWriter(std::FILE* out) : out_(out), written_(2 * kTrimBufferSize) {}

  /// Takes the next `length` bytes of the log; each makes at most two written bytes.
  void Take(const char* bytes, size_t length) {
    char* to = written_.data();
    size_t n = 0;
    size_t i = 0;
    while (i < length) {
      const char c = bytes[i];
      if (c == '\0') {
        i += ZerosFrom(bytes + i, length - i);
        continue;
      }
      ++i;
      if (c == '\r' || c == '\n') {
        if (c == '\n' && after_cr_) {
          after_cr_ = false;  // the LF of a CR LF
          continue;
        }
        to[n++] = '\r';
        to[n++] = '\n';
        after_cr_ = c == '\r';
        line_open_ = false;
      } else {
        to[n++] = c;
        after_cr_ = false;
        line_open_ = true;
      }
    }
    Write(to, n);
  }

  /// Ends a last line that had no line end; false when a write failed.
  bool Finish() {
    if (line_open_) Write("\r\n", 2);
    return !write_failed_;
  }

 private:
  void Write(const char* bytes, size_t length) {
    if (length != 0 && std::fwrite(bytes, 1, length, out_) != length) write_failed_ = true;
  }

  std::FILE* out_;
  std::vector<char> written_;
  bool after_cr_ = false;   // the last byte taken, NULs passed over, was a CR
  bool line_open_ = false;  // text of a line has been written without its end
  bool write_failed_ = false;
};

}  // namespace

int64_t FindKeptLines(std::FILE* in, int64_t limit) {
  const int64_t size = FileSize(in);
  if (size < 0) throw FileReadError(kReadError);
  std::vector<char> buffer(kTrimBufferSize);
  KeptLinesFinder finder(limit, size);
  for (int64_t end = size; end > 0;) {
    const size_t length = static_cast<size_t>(std::min<int64_t>(end, kTrimBufferSize));
    end -= static_cast<int64_t>(length);
    ReadAt(in, end, buffer.data(), length);
    if (finder.Take(buffer.data(), end, length)) return finder.Cut();
  }
  return finder.AtFileStart();
}

bool WriteKeptLines(std::FILE* in, int64_t offset, std::FILE* out) {
  if (!SeekFile(in, offset)) throw FileReadError(kReadError);
  std::vector<char> buffer(kTrimBufferSize);
  LineWriter writer(out);
  size_t length;
  do {
    length = std::fread(buffer.data(), 1, buffer.size(), in);
    writer.Take(buffer.data(), length);
  } while (length == buffer.size());
  if (std::ferror(in)) throw FileReadError(kReadError);
  return writer.Finish();
}

}  // namespace tavorin
