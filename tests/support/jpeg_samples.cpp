#include "tests/support/jpeg_samples.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include <jpeglib.h>

namespace tavorin::test {
namespace {

constexpr uint8_t kStartOfScan = 0xDA;

size_t SegmentLength(const std::vector<uint8_t>& jpeg, size_t segment) {
  if (segment + 4 > jpeg.size()) throw std::invalid_argument("JPEG cut short in a segment header");
  return size_t{jpeg[segment + 2]} << 8 | jpeg[segment + 3];
}

// The offset of the first segment whose marker code `wanted` accepts, among the segments up
// to the first scan header.
template <typename Wanted>
size_t FindSegmentWhere(const std::vector<uint8_t>& jpeg, Wanted wanted, const std::string& what) {
  if (jpeg.size() < 2 || jpeg[0] != 0xFF || jpeg[1] != 0xD8) throw std::invalid_argument("Not a JPEG");
  size_t at = 2;
  while (at + 1 < jpeg.size() && jpeg[at] == 0xFF) {
    const uint8_t code = jpeg[at + 1];
    if (wanted(code)) return at;
    if (code == kStartOfScan) break;
    at += 2 + SegmentLength(jpeg, at);
  }
  throw std::invalid_argument("JPEG without " + what);
}

}  // namespace

std::vector<uint8_t> EncodeJpeg(int width, int height, SampleColors colors, const std::vector<uint8_t>& samples,
                                int quality, JpegCoding coding) {
  // libjpeg's own error handler: a failure here is a fault of the calling test, and its
  // message is printed before the process ends.
  jpeg_compress_struct info{};
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  switch (colors) {
    case SampleColors::kRgb: info.input_components = 3, info.in_color_space = JCS_RGB; break;
    case SampleColors::kGray: info.input_components = 1, info.in_color_space = JCS_GRAYSCALE; break;
    case SampleColors::kCmyk: info.input_components = 4, info.in_color_space = JCS_CMYK; break;
  }
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  if (coding == JpegCoding::kProgressive) jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  const size_t stride = static_cast<size_t>(width) * static_cast<size_t>(info.input_components);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<JSAMPLE*>(samples.data() + stride * info.next_scanline);
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  std::vector<uint8_t> bytes(buffer, buffer + size);
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return bytes;
}

size_t FindSegment(const std::vector<uint8_t>& jpeg, uint8_t code) {
  char name[16];
  std::snprintf(name, sizeof name, "marker 0x%02x", code);
  return FindSegmentWhere(jpeg, [code](uint8_t found) { return found == code; }, name);
}

size_t FirstScanData(const std::vector<uint8_t>& jpeg) {
  const size_t scan = FindSegment(jpeg, kStartOfScan);
  return scan + 2 + SegmentLength(jpeg, scan);
}

std::vector<uint8_t> WithFrame(std::vector<uint8_t> jpeg, uint8_t precision, uint16_t width, uint16_t height) {
  // Baseline, extended or progressive: FF C0, C1 or C2, then length, precision, height, width.
  const size_t frame = FindSegmentWhere(
      jpeg, [](uint8_t code) { return code >= 0xC0 && code <= 0xC2; }, "a frame header");
  if (frame + 9 > jpeg.size()) throw std::invalid_argument("JPEG cut short in its frame header");
  jpeg[frame + 4] = precision;
  jpeg[frame + 5] = static_cast<uint8_t>(height >> 8);
  jpeg[frame + 6] = static_cast<uint8_t>(height);
  jpeg[frame + 7] = static_cast<uint8_t>(width >> 8);
  jpeg[frame + 8] = static_cast<uint8_t>(width);
  return jpeg;
}

std::vector<uint8_t> WithBytesBefore(std::vector<uint8_t> jpeg, uint8_t code, size_t count) {
  const size_t segment = FindSegment(jpeg, code);
  jpeg.insert(jpeg.begin() + static_cast<std::ptrdiff_t>(segment), count, uint8_t{0});
  return jpeg;
}

std::vector<uint8_t> WithFirstScanRepeated(const std::vector<uint8_t>& jpeg, int scans) {
  const size_t scan = FindSegment(jpeg, kStartOfScan);
  // The entropy-coded data ends at the first marker other than a stuffed FF 00 or a restart.
  size_t end = FirstScanData(jpeg);
  while (end + 1 < jpeg.size() &&
         !(jpeg[end] == 0xFF && jpeg[end + 1] != 0x00 && (jpeg[end + 1] < 0xD0 || jpeg[end + 1] > 0xD7))) {
    ++end;
  }
  std::vector<uint8_t> repeated(jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(scan));
  for (int i = 0; i < scans; ++i) {
    repeated.insert(repeated.end(), jpeg.begin() + static_cast<std::ptrdiff_t>(scan),
                    jpeg.begin() + static_cast<std::ptrdiff_t>(end));
  }
  repeated.insert(repeated.end(), {0xFF, 0xD9});
  return repeated;
}

}  // namespace tavorin::test
