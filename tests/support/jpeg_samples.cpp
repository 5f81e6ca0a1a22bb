#include "tests/support/jpeg_samples.h"

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace tavorin::test {

std::vector<uint8_t> EncodeJpeg(int width, int height, SampleColors colors,
                                const std::vector<uint8_t>& samples, int quality) {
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

}  // namespace tavorin::test
