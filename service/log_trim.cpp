#include "service/log_trim.h"

#include <cstring>
#include <vector>

namespace tavorin {
namespace {

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// The count of CR and LF bytes. The fixed-size blocks with a byte-wide sum let the compiler
// turn the inner loop into vector compares at -O2; a plain loop over `length` runs ~20 times slower.
size_t CountLineEndBytes(const char* bytes, size_t length) {
  constexpr size_t kBlock = 128;  // a multiple of the vector width; its count fits in a byte
  size_t count = 0;
  size_t i = 0;
  for (; i + kBlock <= length; i += kBlock) {
    unsigned char block_count = 0;
    for (size_t j = 0; j < kBlock; ++j) block_count += IsLineEnd(bytes[i + j]);
    count += block_count;
  }
  for (; i < length; ++i) count += IsLineEnd(bytes[i]);
  return count;
}

// Drops lines while the dropped length is short of the excess, then copies the rest with
// every line end made CR LF. Every CR and every LF belongs to a line end, so the dropped
// length at a line start is simply the count of other bytes before it.
class Trimmer {
 public:
  Trimmer(std::FILE* out, int64_t excess) : out_(out), excess_(excess) {
    if (excess_ <= 0) state_ = State::kKeeping;
  }

  void Feed(const char* bytes, size_t length) {
    const char* end = bytes + length;
    if (state_ == State::kDropping) bytes = Drop(bytes, end);
    if (state_ == State::kSkippingLine) bytes = SkipLine(bytes, end);
    if (state_ == State::kKeeping) Keep(bytes, end);
  }

  /// Ends the last kept line when it had no line end of its own.
  void Finish() {
    if (line_open_) Write("\r\n", 2);
  }

  bool WriteFailed() const { return write_failed_; }

 private:
  enum class State { kDropping, kSkippingLine, kKeeping };

  const char* Drop(const char* bytes, const char* end) {
    const size_t length = end - bytes;
    const int64_t text = static_cast<int64_t>(length - CountLineEndBytes(bytes, length));
    if (dropped_ + text < excess_) {
      dropped_ += text;
      return end;
    }
    // The byte that brings the dropped length to the excess lies in this block.
    for (; bytes < end; ++bytes) {
      if (IsLineEnd(*bytes)) continue;
      if (++dropped_ == excess_) {
        state_ = State::kSkippingLine;
        return bytes + 1;
      }
    }
    return end;
  }

  // The rest of the line that reached the excess is dropped with it.
  const char* SkipLine(const char* bytes, const char* end) {
    for (; bytes < end; ++bytes) {
      if (IsLineEnd(*bytes)) {
        after_cr_ = *bytes == '\r';
        state_ = State::kKeeping;
        return bytes + 1;
      }
    }
    return end;
  }

  void Keep(const char* bytes, const char* end) {
    while (bytes < end) {
      if (after_cr_ && *bytes == '\n') ++bytes;  // the LF of a CR LF
      after_cr_ = false;
      const char* text_end = bytes;
      while (text_end < end && !IsLineEnd(*text_end)) ++text_end;
      Write(bytes, text_end - bytes);
      if (text_end == end) {
        line_open_ = line_open_ || text_end != bytes;
        return;
      }
      Write("\r\n", 2);
      line_open_ = false;
      after_cr_ = *text_end == '\r';
      bytes = text_end + 1;
    }
  }

  void Write(const char* bytes, size_t length) {
    if (length != 0 && std::fwrite(bytes, 1, length, out_) != length) write_failed_ = true;
  }

  std::FILE* out_;
  const int64_t excess_;
  int64_t dropped_ = 0;
  State state_ = State::kDropping;
  bool after_cr_ = false;   // the last byte seen was a CR that ended a line
  bool line_open_ = false;  // text of a kept line has been written without its end
  bool write_failed_ = false;
};

}  // namespace

bool TrimLogStream(std::FILE* in, std::FILE* out, int64_t size) {
  std::vector<char> buffer(kTrimBufferSize);
  Trimmer trimmer(out, size - kLogSizeLimit);
  for (;;) {
    const size_t length = std::fread(buffer.data(), 1, buffer.size(), in);
    if (length == 0) break;
    const void* nul = std::memchr(buffer.data(), '\0', length);
    if (nul != nullptr) {
      trimmer.Feed(buffer.data(), static_cast<const char*>(nul) - buffer.data());
      break;
    }
    trimmer.Feed(buffer.data(), length);
  }
  trimmer.Finish();
  return !std::ferror(in) && !trimmer.WriteFailed();
}

}  // namespace tavorin
