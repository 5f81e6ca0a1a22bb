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

/// How the encoder writes the picture, as the switches of cjpeg and jpegtran choose it.
struct JpegEncoding {
  bool progressive = false;  ///< -progressive: libjpeg's standard progression, DC first, then bands of AC
  bool arithmetic = false;   ///< -arithmetic: arithmetic coding instead of Huffman's
  bool optimize = false;     ///< -optimize: Huffman tables made for the picture
  bool subsampled = true;    ///< YCbCr's colour planes at half width and height (cjpeg's default); false: -sample 1x1
  int restart_rows = 0;      ///< -restart N: a restart marker every N rows of MCUs; 0 none
  /// jpegtran's way: a baseline encoding's coefficients written again with the switches above.
  bool transcoded = false;
};

/// `width` x `height` pixels of `channels` samples each, something like a photograph for the
/// entropy coder: smooth shading, mid-sized detail and grain, the same on every run.
std::vector<uint8_t> PhotoLikeSamples(int width, int height, int channels);

/// The bytes of a JPEG of `width` x `height` pixels from `samples` (top-down rows, no
/// padding), at `quality` (1 to 100).
std::vector<uint8_t> EncodeJpeg(int width, int height, SampleColors colors, const std::vector<uint8_t>& samples,
                                int quality = 95, const JpegEncoding& encoding = {});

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

/// One scan of a JPEG: the tables written just before it, its header and its entropy-coded
/// data, [begin, end) of the file (the first scan's tables are the file's header's).
struct JpegScan {
  size_t begin;
  size_t end;
  uint64_t blocks;  ///< the 8 x 8 blocks of the components that the scan codes
  int band;         ///< the coefficients of each block that it codes (1 for DC, 64 for a sequential scan)
};

/// What the scans of `jpeg` are and how much of the picture each covers.
struct JpegScans {
  std::vector<JpegScan> scans;
  uint64_t picture_blocks;  ///< the blocks of all components of the picture
};

/// The scans of `jpeg`, in order; std::invalid_argument for a file libjpeg cannot read the
/// header of, or whose scans do not end in the end marker.
JpegScans ListScans(const std::vector<uint8_t>& jpeg);

/// `jpeg` with the scans that `order` lists (indexes of ListScans(jpeg).scans), in that order,
/// and the segments before its first scan and after its last as they are. A scan listed again
/// is decoded again, libjpeg warning of the progression at most.
std::vector<uint8_t> WithScans(const std::vector<uint8_t>& jpeg, const std::vector<size_t>& order);

/// The work of `scan` and of a whole picture, as the JPEG class counts it
/// (JpegImage::kMaxDecodeWork).
double ScanWork(const JpegScan& scan);
double PictureWork(const JpegScans& listed);

/// `jpeg` with its scans `before`, then its scan `repeated` as often as `work` pictures of
/// work allow and `extra` times more, then its scans `after`.
std::vector<uint8_t> WithScanRepeatedToWork(const std::vector<uint8_t>& jpeg, const std::vector<size_t>& before,
                                            size_t repeated, const std::vector<size_t>& after, double work,
                                            int extra = 0);

}  // namespace tavorin::test
