#pragma once
// The JPEG graphic class: decodes a JPEG stream with libjpeg into a Bitmap.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/gui/bitmap.h"

namespace tavorin {

/// A JPEG that cannot be opened or decoded: what() is libjpeg's error message, or says that the
/// picture has too many scans to decode or is too large.
class JpegError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A decoded JPEG picture. Data that libjpeg only warns about (corrupt or cut short) is decoded
/// as libjpeg fills it in; a failed load raises and leaves the picture as it was.
class JpegImage {
 public:
  /// The most work a decode takes on, in pictures: a scan's work is the 8 x 8 blocks of the
  /// components it covers times the coefficients of its band plus kBlockOverhead, a picture's
  /// its blocks (those of all its components) times 64 plus kBlockOverhead, which a baseline
  /// scan does. A scan costs about its work whatever its size in the file, so a small file
  /// that repeats one would otherwise hold the program for minutes. The progressive scripts
  /// of encoders (cjpeg, jpegtran and the reference libjpeg's) do from 2.8 to 3.6; scans
  /// repeated up to 4 took at most 2.6 times a normal decode of the picture.
  static constexpr int kMaxDecodeWork = 4;
  /// What a block of a scan costs besides its coefficients, in coefficients: a repeated
  /// arithmetic-coded DC scan took 110 ns a block, a repeated Huffman refinement of the 63 AC
  /// coefficients 530 ns.
  static constexpr int kBlockOverhead = 15;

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
