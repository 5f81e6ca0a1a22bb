#pragma once
// A decoded picture in the layout that a 32-bpp BI_RGB top-down DIB takes, so that it is
// painted as it is, with no conversion.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace tavorin {

/// Raised when a bitmap's pixels cannot be allocated.
class BitmapError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// "Picture of W x H pixels is too large": what a picture that passes a size cap raises, the
/// bitmap's own or the decoder's, one message for the one cause.
std::string PictureTooLarge(uint64_t width, uint64_t height);

/// Top-down rows of 32-bit pixels, bytes B, G, R and a fourth that a BI_RGB DIB ignores.
class Bitmap {
 public:
  /// The most bytes of pixels one bitmap may hold: 256 MiB, e.g. 8192 x 8192 pixels.
  static constexpr size_t kMaxBytes = size_t{256} << 20;

  /// An empty bitmap of 0 x 0 pixels.
  Bitmap() = default;
  /// A bitmap of `width` x `height` pixels whose values its maker writes; BitmapError when a
  /// side is negative, the pixels would exceed kMaxBytes, or the memory is not there.
  Bitmap(int32_t width, int32_t height);

  Bitmap(Bitmap&&) noexcept = default;
  Bitmap& operator=(Bitmap&&) noexcept = default;

  /// The width in pixels.
  int32_t Width() const { return width_; }
  /// The height in pixels.
  int32_t Height() const { return height_; }
  /// The bytes from one row to the next: Width() * 4, no padding.
  size_t Stride() const { return static_cast<size_t>(width_) * 4; }
  /// The first byte of row `y` (0 is the top row).
  uint8_t* Row(int32_t y) { return pixels_.get() + Stride() * static_cast<size_t>(y); }
  /// The first byte of row `y` (0 is the top row).
  const uint8_t* Row(int32_t y) const { return pixels_.get() + Stride() * static_cast<size_t>(y); }
  /// The first byte of the top row; null for an empty bitmap.
  const uint8_t* Pixels() const { return pixels_.get(); }

 private:
  int32_t width_ = 0;
  int32_t height_ = 0;
  std::unique_ptr<uint8_t[]> pixels_;
};

}  // namespace tavorin
