#include "platform/gui/stored_bitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <string>

// The largest block of pixels asked for since the last reset: Bitmap allocates its pixels
// with the nothrow array new, replaced here for this test program alone.
namespace {
size_t largest_pixels = 0;
}  // namespace

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  largest_pixels = std::max(largest_pixels, size);
  return std::malloc(size == 0 ? 1 : size);
}
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }

namespace tavorin {
namespace {

// A bitmap file's two headers for `width` x `height` pixels of 32 bits, uncompressed, its
// pixels right after them.
std::string Headers(uint32_t width, uint32_t height) {
  std::string bmp(54, '\0');
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) bmp[at + i] = static_cast<char>(v >> (8 * i));
  };
  bmp[0] = 'B', bmp[1] = 'M';
  put32(10, 54), put32(14, 40), put32(18, width), put32(22, height);
  bmp[26] = 1, bmp[28] = 32;
  return bmp;
}

Bitmap Decode(const std::string& bytes) {
  return DecodeStoredBitmap(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

TEST(StoredBitmapTest, RejectsWhatIsNotAnUncompressed32BitBitmap) {
  std::string bmp = Headers(2, 2) + std::string(4 * 4, '\0');
  bmp[54] = 1;  // the bottom row's first pixel
  Bitmap decoded = Decode(bmp);
  EXPECT_EQ(decoded.Width(), 2);
  EXPECT_EQ(decoded.Row(1)[0], 1);  // rows come bottom-up
  EXPECT_THROW(Decode(bmp.substr(0, bmp.size() - 1)), std::invalid_argument);
  std::string paletted = bmp;
  paletted[28] = 8;
  EXPECT_THROW(Decode(paletted), std::invalid_argument);
  std::string compressed = bmp;
  compressed[30] = 1;
  EXPECT_THROW(Decode(compressed), std::invalid_argument);
  EXPECT_THROW(Decode("BM"), std::invalid_argument);
}

// A few bytes that declare a large picture are refused as cut short before any pixels are
// allocated, whether the bitmap could hold that many or not.
TEST(StoredBitmapTest, ChecksTheLengthBeforeItAllocates) {
  struct Case {
    uint32_t width, height;
  };
  const Case cases[] = {{7995393, 3}, {2, 33554432}, {60000, 60000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    const std::string bmp = Headers(c.width, c.height) + '\0';
    largest_pixels = 0;
    try {
      Decode(bmp);
      ADD_FAILURE() << "decoded";
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), "Bitmap file cut short");
    }
    EXPECT_EQ(largest_pixels, 0u);
  }
}

}  // namespace
}  // namespace tavorin
