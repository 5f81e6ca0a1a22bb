#include "platform/gui/stored_bitmap.h"

#include <cstring>
#include <stdexcept>

namespace tavorin {
namespace {

uint32_t Read32(const uint8_t* at) { return at[0] | at[1] << 8 | at[2] << 16 | uint32_t{at[3]} << 24; }
uint16_t Read16(const uint8_t* at) { return static_cast<uint16_t>(at[0] | at[1] << 8); }

}  // namespace

Bitmap DecodeStoredBitmap(const uint8_t* data, size_t size) {
  // BITMAPFILEHEADER (14 bytes), then a BITMAPINFOHEADER of at least 40.
  if (size < 54 || data[0] != 'B' || data[1] != 'M' || Read32(data + 14) < 40) {
    throw std::invalid_argument("Not a bitmap file");
  }
  const uint32_t offset = Read32(data + 10);
  const auto width = static_cast<int32_t>(Read32(data + 18));
  const auto height = static_cast<int32_t>(Read32(data + 22));
  if (Read16(data + 28) != 32 || Read32(data + 30) != 0 || width <= 0 || height == 0 || height == INT32_MIN) {
    throw std::invalid_argument("Not an uncompressed 32-bit bitmap");
  }
  const int32_t rows = height < 0 ? -height : height;
  // Before the bitmap is allocated: a few bytes may declare pixels of many megabytes.
  const uint64_t stride = uint64_t{static_cast<uint32_t>(width)} * 4;
  if (offset > size || (size - offset) / stride < static_cast<uint64_t>(rows)) {
    throw std::invalid_argument("Bitmap file cut short");
  }
  Bitmap bitmap(width, rows);
  // A positive height stores the rows bottom-up.
  for (int32_t y = 0; y < rows; ++y) {
    const int32_t stored = height > 0 ? rows - 1 - y : y;
    std::memcpy(bitmap.Row(y), data + offset + bitmap.Stride() * static_cast<size_t>(stored), bitmap.Stride());
  }
  return bitmap;
}

}  // namespace tavorin
