#include "platform/gui/bitmap.h"

#include <new>
#include <string>

namespace tavorin {

std::string PictureTooLarge(uint64_t width, uint64_t height) {
  return "Picture of " + std::to_string(width) + " x " + std::to_string(height) + " pixels is too large";
}

Bitmap::Bitmap(int32_t width, int32_t height) {
  const std::string size = std::to_string(width) + " x " + std::to_string(height);
  if (width < 0 || height < 0) throw BitmapError("Invalid picture size " + size);
  // A header may announce up to 65500 x 65500 pixels in a few bytes: refuse before allocating,
  // so that such a file never takes the memory away.
  const uint64_t bytes = static_cast<uint64_t>(width) * static_cast<uint64_t>(height) * 4;
  if (bytes > kMaxBytes)
    throw BitmapError(PictureTooLarge(static_cast<uint64_t>(width), static_cast<uint64_t>(height)));
  if (bytes > 0) {
    // Left unset: its maker writes every pixel, and a large picture would be written twice.
    pixels_.reset(new (std::nothrow) uint8_t[bytes]);
    if (!pixels_) throw BitmapError("Not enough memory for a picture of " + size + " pixels");
  }
  width_ = width;
  height_ = height;
}

}  // namespace tavorin
