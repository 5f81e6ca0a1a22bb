#pragma once
// JPEG files made by libjpeg's encoder from pixels given in code, so that the pictures of the
// tests and benchmarks are reproducible and none is committed, and the damaged files that
// cameras and tools write, made from those bytes.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tavorin::test {

/// What the samples of one pixel are.
enum class SampleColors {
  kRgb,   ///< R, G, B
  kGray,  ///< one grey level
  kCmyk,  ///< C, M, Y, K as a CMYK JPEG stores them: inverted, 255 is no ink
};

/// How the encoder lays the picture out in scans.
enum class JpegCoding {
  kBaseline,     ///< one scan of all components
  kProgressive,  ///< libjpeg's standard progression: DC first, then bands of AC
};

/// The bytes of a JPEG of `width` x `height` pixels from `samples` (top-down rows, no
/// padding), at `quality` (1 to 100).
std::vector<uint8_t> EncodeJpeg(int width, int height, SampleColors colors, const std::vector<uint8_t>& samples,
                                int quality = 95, JpegCoding coding = JpegCoding::kBaseline);

/// The offset of the first marker segment FF `code` of `jpeg`, looked for among the segments
/// up to the first scan header; std::invalid_argument when there is none.
size_t FindSegment(const std::vector<uint8_t>& jpeg, uint8_t code);

/// The offset of the first scan's entropy-coded data, just past its scan header.
size_t FirstScanData(const std::vector<uint8_t>& jpeg);

/// `jpeg` with its frame header (baseline or progressive) announcing `precision` and
/// `width` x `height` pixels, the data left as it is.
std::vector<uint8_t> WithFrame(std::vector<uint8_t> jpeg, uint8_t precision, uint16_t width, uint16_t height);

/// `jpeg` with `count` zero bytes before its first marker FF `code`, which libjpeg reports as
/// extraneous bytes and skips.
std::vector<uint8_t> WithBytesBefore(std::vector<uint8_t> jpeg, uint8_t code, size_t count);

/// A JPEG of `scans` scans: the segments of `jpeg` up to its first scan, that scan `scans`
/// times, and the end marker. For a progressive `jpeg` the first scan is its DC scan, which
/// libjpeg decodes each time without a warning.
std::vector<uint8_t> WithFirstScanRepeated(const std::vector<uint8_t>& jpeg, int scans);

}  // namespace tavorin::test
