#pragma once
// The cut-back of the debug log: the newest lines that fit the size limit are found from the
// file's end, then copied to a fresh file, so that the work follows what is kept.
//
// The log's text is its bytes without the NUL bytes (a power-off can leave a run of them where
// data never reached the disk, with later lines after it). Its lines end at CR LF, a lone CR
// or a lone LF, and a last line without an end is a line too; each is written back with CR LF.

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace tavorin {

/// Once the log file has reached this size, the trim cuts it back; it is also the most that
/// the kept lines take.
inline constexpr int64_t kLogSizeLimit = 1048576;

/// The trim reads this many bytes at a time.
inline constexpr size_t kTrimBufferSize = size_t{1} << 16;

/// The offset in `in`, a whole log file, at which its newest lines start that take at most
/// `limit` bytes when written back, each with CR LF: as many lines as fit, whole lines only.
/// Throws FileReadError when a read fails.
int64_t FindKeptLines(std::FILE* in, int64_t limit);

/// Writes to `out` the lines of `in` from `offset` to the end, without NUL bytes and each
/// ending in CR LF. False when a write fails; throws FileReadError when a read fails.
bool WriteKeptLines(std::FILE* in, int64_t offset, std::FILE* out);

}  // namespace tavorin
