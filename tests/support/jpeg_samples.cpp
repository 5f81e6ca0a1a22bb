/*
 * Builds reproducible JPEG files in memory with libjpeg, then derives reshaped or damaged variants
 * by editing their bytes. EncodeJpeg compresses samples, or for jpegtran's way re-encodes a
 * baseline file's coefficients through Transcoded. FindSegmentWhere walks the marker segments from
 * the start marker to the first scan header. ListScans combines libjpeg's block counts for each
 * component with a byte walk over every scan, and WithScans and WithScanRepeatedToWork splice
 * those scans into a new order. Malformed input bytes are reported as std::invalid_argument.
 */
#include "tests/support/jpeg_samples.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>

#include <jpeglib.h>

#include "platform/gui/jpeg_image.h"

namespace tavorin::test {
namespace {

constexpr uint8_t kStartOfScan = 0xDA;

size_t SegmentLength(const std::vector<uint8_t>& jpeg, size_t segment) {
  if (segment + 4 > jpeg.size()) throw std::invalid_argument("JPEG cut short in a segment header");
  // The two bytes after FF and the code are a big-endian length that counts itself but not the
  // marker, so 00 43 gives 67 and the next segment starts at segment + 2 + 67.
  return size_t{jpeg[segment + 2]} << 8 | jpeg[segment + 3];
}

// The offset of the first segment whose marker code `wanted` accepts, among the segments up
// to the first scan header.
template <typename Wanted>
size_t FindSegmentWhere(const std::vector<uint8_t>& jpeg, Wanted wanted, const std::string& what) {
  // The file must open with the start-of-image marker FF D8.
  if (jpeg.size() < 2 || jpeg[0] != 0xFF || jpeg[1] != 0xD8) throw std::invalid_argument("Not a JPEG");
  size_t at = 2;
  // A byte other than FF where a marker belongs ends the walk and leads to the throw below.
  while (at + 1 < jpeg.size() && jpeg[at] == 0xFF) {
    const uint8_t code = jpeg[at + 1];
    if (wanted(code)) return at;
    // Entropy-coded data follows a scan header, so segment lengths no longer chain past it.
    if (code == kStartOfScan) break;
    at += 2 + SegmentLength(jpeg, at);
  }
  throw std::invalid_argument("JPEG without " + what);
}

// A compression into memory and a decompression from memory, with libjpeg's own error
// handler: a failure in them is a fault of the calling test, and its message is printed
// before the process ends.
class MemoryCompressor {
 public:
  MemoryCompressor() {
    info.err = jpeg_std_error(&errors_);
    jpeg_create_compress(&info);
    // libjpeg allocates buffer_ itself and updates buffer_ and size_ as it writes, which is why
    // the destructor frees it with std::free.
    jpeg_mem_dest(&info, &buffer_, &size_);
  }
  ~MemoryCompressor() {
    jpeg_destroy_compress(&info);
    // Destroying the compressor first leaves it no pointer to the freed buffer.
    std::free(buffer_);
  }
  MemoryCompressor(const MemoryCompressor&) = delete;
  MemoryCompressor& operator=(const MemoryCompressor&) = delete;

  std::vector<uint8_t> Finish() {
    jpeg_finish_compress(&info);
    // size_ holds the full length only after jpeg_finish_compress has flushed the last bytes.
    return {buffer_, buffer_ + size_};
  }

  jpeg_compress_struct info{};

 private:
  jpeg_error_mgr errors_{};
  unsigned char* buffer_ = nullptr;
  unsigned long size_ = 0;
};

// Its header read.
class MemoryDecompressor {
 public:
  explicit MemoryDecompressor(const std::vector<uint8_t>& jpeg) {
    info.err = jpeg_std_error(&errors_);
    jpeg_create_decompress(&info);
    // The source is not copied, so `jpeg` must outlive this decompressor.
    jpeg_mem_src(&info, jpeg.data(), static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&info, TRUE);
  }
  ~MemoryDecompressor() { jpeg_destroy_decompress(&info); }
  MemoryDecompressor(const MemoryDecompressor&) = delete;
  MemoryDecompressor& operator=(const MemoryDecompressor&) = delete;

  jpeg_decompress_struct info{};

 private:
  jpeg_error_mgr errors_{};
};

// The switches of cjpeg and jpegtran that choose the scans and their coding.
void SetEncoding(jpeg_compress_struct& info, const JpegEncoding& encoding) {
  // Callers run this after jpeg_set_defaults or jpeg_copy_critical_parameters, which would
  // otherwise reset these fields.
  if (encoding.progressive) jpeg_simple_progression(&info);
  info.arith_code = encoding.arithmetic ? TRUE : FALSE;
  info.optimize_coding = encoding.optimize ? TRUE : FALSE;
  info.restart_in_rows = encoding.restart_rows;
}

// The JPEG `baseline`'s coefficients written again as jpegtran writes them.
std::vector<uint8_t> Transcoded(const std::vector<uint8_t>& baseline, const JpegEncoding& encoding) {
  MemoryDecompressor source(baseline);
  // The quantized coefficients are read without decoding to pixels, so the re-encoding loses
  // nothing.
  jvirt_barray_ptr* coefficients = jpeg_read_coefficients(&source.info);
  MemoryCompressor compressor;
  // Tables and sampling are copied from the source first, and SetEncoding then changes only the
  // scan and coding switches.
  jpeg_copy_critical_parameters(&source.info, &compressor.info);
  SetEncoding(compressor.info, encoding);
  jpeg_write_coefficients(&compressor.info, coefficients);
  return compressor.Finish();
}

// The end of the entropy-coded data that begins at `at`: the first marker other than a
// stuffed FF 00 or a restart marker.
size_t ScanDataEnd(const std::vector<uint8_t>& jpeg, size_t at) {
  // The loop stops at FF followed by a byte that is neither 00 nor D0 to D7; for example FF 00 and
  // FF D3 are passed over, while FF C4 or FF D9 end the data.
  while (at + 1 < jpeg.size() &&
         !(jpeg[at] == 0xFF && jpeg[at + 1] != 0x00 && (jpeg[at + 1] < 0xD0 || jpeg[at + 1] > 0xD7))) {
    ++at;
  }
  // Running off the end without meeting a marker means the scan data was cut short.
  if (at + 1 >= jpeg.size()) throw std::invalid_argument("JPEG cut short in its scan data");
  return at;
}

}  // namespace

std::vector<uint8_t> PhotoLikeSamples(int width, int height, int channels) {
  std::vector<uint8_t> samples(size_t(width) * size_t(height) * size_t(channels));
  // A fixed seed and a linear congruential step give the same grain on every run; (seed >> 24) %
  // 25 - 12 lies in -12 to 12.
  uint32_t seed = 12345;
  size_t i = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const double shade = 0.5 + 0.25 * std::sin(x / 400.0) + 0.2 * std::cos(y / 300.0);
      const double detail = 20 * std::sin(x / 7.0 + std::sin(y / 11.0)) * std::cos(y / 9.0);
      for (int channel = 0; channel < channels; ++channel) {
        seed = seed * 1664525u + 1013904223u;
        const double grain = int((seed >> 24) % 25) - 12;
        // Each channel gets a different base level, 180 + 30 * channel, and the sum is clamped to
        // a byte.
        const double value = shade * (180 + 30 * channel) + detail + grain;
        samples[i++] = uint8_t(std::clamp(value, 0.0, 255.0));
      }
    }
  }
  return samples;
}

std::vector<uint8_t> EncodeJpeg(int width, int height, SampleColors colors, const std::vector<uint8_t>& samples,
                                int quality, const JpegEncoding& encoding) {
  MemoryCompressor compressor;
  jpeg_compress_struct& info = compressor.info;
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  switch (colors) {
    case SampleColors::kRgb: info.input_components = 3, info.in_color_space = JCS_RGB; break;
    case SampleColors::kGray: info.input_components = 1, info.in_color_space = JCS_GRAYSCALE; break;
    case SampleColors::kCmyk: info.input_components = 4, info.in_color_space = JCS_CMYK; break;
  }
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  // Setting component 0's factors to 1 makes the luma plane match the colour planes, as -sample
  // 1x1 does.
  if (!encoding.subsampled) info.comp_info[0].h_samp_factor = info.comp_info[0].v_samp_factor = 1;
  // For a transcoded file, a plain baseline is written here and the switches are applied
  // afterwards in Transcoded.
  if (!encoding.transcoded) SetEncoding(info, encoding);
  jpeg_start_compress(&info, TRUE);
  // `samples` must hold height * stride bytes, with rows packed top-down.
  const size_t stride = static_cast<size_t>(width) * static_cast<size_t>(info.input_components);
  while (info.next_scanline < info.image_height) {
    // The const_cast is only to fit libjpeg's non-const row type.
    JSAMPROW row = const_cast<JSAMPLE*>(samples.data() + stride * info.next_scanline);
    jpeg_write_scanlines(&info, &row, 1);
  }
  std::vector<uint8_t> bytes = compressor.Finish();
  return encoding.transcoded ? Transcoded(bytes, encoding) : bytes;
}

size_t FindSegment(const std::vector<uint8_t>& jpeg, uint8_t code) {
  char name[16];
  // The name is used only in the error message, for example "marker 0xc4".
  std::snprintf(name, sizeof name, "marker 0x%02x", code);
  return FindSegmentWhere(jpeg, [code](uint8_t found) { return found == code; }, name);
}

size_t FirstScanData(const std::vector<uint8_t>& jpeg) {
  const size_t scan = FindSegment(jpeg, kStartOfScan);
  // The data begins past FF DA and the length that counts the rest of the scan header.
  return scan + 2 + SegmentLength(jpeg, scan);
}

std::vector<uint8_t> WithFrame(std::vector<uint8_t> jpeg, uint8_t precision, uint16_t width, uint16_t height) {
  // Baseline, extended or progressive: FF C0, C1 or C2, then length, precision, height, width.
  const size_t frame = FindSegmentWhere(
      jpeg, [](uint8_t code) { return code >= 0xC0 && code <= 0xC2; }, "a frame header");
  // The frame header's fields run to frame + 8: marker, length, precision, then height and width
  // in big-endian order.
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

JpegScans ListScans(const std::vector<uint8_t>& jpeg) {
  // libjpeg reads the frame header and works out each component's blocks.
  const MemoryDecompressor header(jpeg);
  std::map<int, uint64_t> component_blocks;
  // For a 640 x 480 picture with 4:2:0 subsampling, Y has 80 x 60 = 4800 blocks and Cb and Cr have
  // 40 x 30 = 1200 each, so picture_blocks is 7200.
  JpegScans listed{{}, 0};
  for (int i = 0; i < header.info.num_components; ++i) {
    const jpeg_component_info& component = header.info.comp_info[i];
    const uint64_t blocks = uint64_t{component.width_in_blocks} * component.height_in_blocks;
    component_blocks[component.component_id] = blocks;
    listed.picture_blocks += blocks;
  }
  size_t at = FindSegment(jpeg, kStartOfScan);
  // The walk goes up to the end-of-image marker FF D9. Other segments between scans, such as
  // Huffman tables, are skipped here but fall inside the next scan's range.
  while (at + 1 < jpeg.size() && jpeg[at] == 0xFF && jpeg[at + 1] != 0xD9) {
    const size_t next = at + 2 + SegmentLength(jpeg, at);
    if (jpeg[at + 1] != kStartOfScan) {
      at = next;
      continue;
    }
    // FF DA, length, the count of components, two bytes for each (its id and its tables),
    // then the band's first and last coefficient.
    const size_t components = jpeg.at(at + 4);
    const size_t band = at + 5 + 2 * components;
    // Each scan after the first begins where the previous one ended, so the tables written just
    // before it travel with it.
    const size_t begin = listed.scans.empty() ? at : listed.scans.back().end;
    // band is Se - Ss + 1: a DC scan with Ss = Se = 0 gives 1, and a sequential scan covering 0 to
    // 63 gives 64.
    JpegScan scan{begin, ScanDataEnd(jpeg, next), 0, jpeg.at(band + 1) - jpeg.at(band) + 1};
    // A component id that the frame header did not declare makes map::at throw.
    for (size_t i = 0; i < components; ++i) scan.blocks += component_blocks.at(jpeg.at(at + 5 + 2 * i));
    listed.scans.push_back(scan);
    // The walk resumes at the marker that ended this scan's data.
    at = scan.end;
  }
  if (at + 1 >= jpeg.size()) throw std::invalid_argument("JPEG without its end marker");
  return listed;
}

std::vector<uint8_t> WithScans(const std::vector<uint8_t>& jpeg, const std::vector<size_t>& order) {
  const std::vector<JpegScan> scans = ListScans(jpeg).scans;
  auto from = [&](size_t offset) { return jpeg.begin() + static_cast<std::ptrdiff_t>(offset); };
  // The bytes before the first scan are kept, then the listed scans in order, then everything
  // after the last scan's end, including the end marker.
  std::vector<uint8_t> bytes(jpeg.begin(), from(scans.front().begin));
  for (size_t scan : order) bytes.insert(bytes.end(), from(scans.at(scan).begin), from(scans.at(scan).end));
  bytes.insert(bytes.end(), from(scans.back().end), jpeg.end());
  return bytes;
}

// A scan's work is its block count times the coefficients it codes plus a fixed overhead per
// block.
double ScanWork(const JpegScan& scan) { return double(scan.blocks) * (scan.band + JpegImage::kBlockOverhead); }

double PictureWork(const JpegScans& listed) {
  // A whole picture counts every block at all 64 coefficients.
  return double(listed.picture_blocks) * (64 + JpegImage::kBlockOverhead);
}

std::vector<uint8_t> WithScanRepeatedToWork(const std::vector<uint8_t>& jpeg, const std::vector<size_t>& before,
                                            size_t repeated, const std::vector<size_t>& after, double work,
                                            int extra) {
  const JpegScans listed = ListScans(jpeg);
  // `work` is in units of whole pictures; the work of the fixed scans before and after is
  // subtracted from that budget.
  double left = work * PictureWork(listed);
  for (const auto* scans : {&before, &after}) {
    for (size_t scan : *scans) left -= ScanWork(listed.scans.at(scan));
  }
  // The count is truncated toward zero and then `extra` is added; for example, room for 10.7
  // copies with extra 1 gives 11.
  const auto copies = static_cast<long>(left / ScanWork(listed.scans.at(repeated))) + extra;
  // The count is negative only when the fixed scans alone exceed the budget, and extra does not
  // make up the difference.
  if (copies < 0) throw std::invalid_argument("JPEG whose other scans do more work than asked");
  std::vector<size_t> order = before;
  order.insert(order.end(), static_cast<size_t>(copies), repeated);
  order.insert(order.end(), after.begin(), after.end());
  return WithScans(jpeg, order);
}

}  // namespace tavorin::test
