#pragma once
// The cut-back of the debug log, as a stream-to-stream pass that holds one read buffer.

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace tavorin {

/// Once the log file has reached this size, the trim cuts it back.
inline constexpr int64_t kLogSizeLimit = 1048576;

/// The trim reads this many bytes at a time, and holds little more.
inline constexpr size_t kTrimBufferSize = size_t{1} << 20;

/// Writes to `out` the lines of `in` (a log of `size` bytes) that the trim keeps, each ending
/// in CR LF. Lines end at CR LF, a lone CR or a lone LF; a last line without an end is a line;
/// text after the first NUL is ignored. The oldest lines are dropped until their lengths,
/// each with 2 for the CR LF it would take, reach `size` - kLogSizeLimit, so that a log of
/// CR LF lines comes back at most kLogSizeLimit bytes. False when a read or a write fails.
bool TrimLogStream(std::FILE* in, std::FILE* out, int64_t size);

}  // namespace tavorin
