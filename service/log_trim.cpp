#include "service/log_trim.h"

#include <cstring>
#include <vector>

namespace tavorin {
namespace {

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// What dropping `length` bytes adds to the dropped sum: every text byte counts 1 and every
// line end 2, the CR LF that it takes in the rewritten file, whether it is a CR LF, a lone CR
// or a lone LF. That is the byte count, plus one for each CR and each LF, less two for each
// LF that follows a CR. `after_cr` says whether the byte before `bytes` was a CR.
// The fixed-size blocks with byte-wide sums let the compiler turn the inner loop into vector
// compares at -O2; a plain loop over `length` runs ~20 times slower.
int64_t DroppedLength(const char* bytes, size_t length, bool after_cr) {
  if (length == 0) return 0;
  constexpr size_t kBlock = 128;  // a multiple of the vector width; its counts fit in a byte
  size_t ends = IsLineEnd(bytes[0]);
  size_t pairs = after_cr && bytes[0] == '\n';
  size_t i = 1;
  for (; i + kBlock <= length; i += kBlock) {
    const char* block = bytes + i;
    unsigned char block_ends = 0;
    unsigned char block_pairs = 0;
    for (size_t j = 0; j < kBlock; ++j) {
      const unsigned char lf = block[j] == '\n';
      const unsigned char cr = block[j] == '\r';
      block_ends += lf | cr;
      block_pairs += lf & (block[j - 1] == '\r');  // block[-1] is bytes[i - 1]
    }
    ends += block_ends;
    pairs += block_pairs;
  }
  for (; i < length; ++i) {
    ends += IsLineEnd(bytes[i]);
    pairs += bytes[i] == '\n' && bytes[i - 1] == '\r';
  }
  return static_cast<int64_t>(length + ends - 2 * pairs);
}

// Drops lines while the dropped sum is short of the excess, then copies the rest with every
// line end made CR LF. The dropped sum at a line start is DroppedLength of all bytes before it.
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
    if (length == 0) return end;
    const int64_t added = DroppedLength(bytes, length, after_cr_);
    if (dropped_ + added < excess_) {
      dropped_ += added;
      after_cr_ = end[-1] == '\r';
      return end;
    }
    // The byte that brings the dropped sum to the excess lies in this block. Its line is the
    // last one dropped: when it is a line end, the next line is kept.
    for (; bytes < end; ++bytes) {
      const char c = *bytes;
      const bool lf_of_cr_lf = after_cr_ && c == '\n';
      after_cr_ = c == '\r';
      if (lf_of_cr_lf) continue;  // counted with its CR
      dropped_ += IsLineEnd(c) ? 2 : 1;
      if (dropped_ >= excess_) {
        state_ = IsLineEnd(c) ? State::kKeeping : State::kSkippingLine;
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
  bool after_cr_ = false;   // the last byte seen was a CR, which ended a line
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
