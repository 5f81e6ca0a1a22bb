#pragma once
// The JPEG graphic class: decodes a JPEG stream with libjpeg into a Bitmap.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/gui/bitmap.h"

namespace tavorin {

/// A JPEG that cannot be opened or decoded: what() is libjpeg's error message, or says that the
/// picture has too many scans or is too large to decode.
class JpegError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A decoded JPEG picture. Data that libjpeg only warns about (corrupt or cut short) is decoded
/// as libjpeg fills it in; a failed load raises and leaves the picture as it was.
class JpegImage {
 public:
  /// Decodes the file at `path`; JpegError when it cannot be opened or decoded, BitmapError
  /// when its pixels cannot be allocated.
  void LoadFromFile(const std::string& path);
  /// Decodes the `size` bytes at `data`; the same errors as LoadFromFile.
  void LoadFromMemory(const uint8_t* data, size_t size);

  /// The width in pixels; 0 before a load.
  int32_t Width() const { return bitmap_.Width(); }
  /// The height in pixels; 0 before a load.
  int32_t Height() const { return bitmap_.Height(); }
  /// The decoded pixels.
  const Bitmap& GetBitmap() const { return bitmap_; }

 private:
  Bitmap bitmap_;
};

}  // namespace tavorin
