#include "platform/gui/jpeg_image.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/jpeg_samples.h"
#include "tests/support/temp_dir.h"

namespace tavorin {
namespace {

using test::EncodeJpeg;
using test::SampleColors;

struct Rgb {
  int r, g, b;
};

// 32 x 32 pixels in flat quadrants: red top left, green top right, blue bottom left, white
// bottom right. Each quadrant is a whole block of the subsampled colour planes.
std::vector<uint8_t> Quadrants() {
  const Rgb colors[4] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
  std::vector<uint8_t> samples;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const Rgb& c = colors[(y / 16) * 2 + x / 16];
      samples.insert(samples.end(), {uint8_t(c.r), uint8_t(c.g), uint8_t(c.b)});
    }
  }
  return EncodeJpeg(32, 32, SampleColors::kRgb, samples);
}

// A picture of one colour, given as one pixel's samples.
std::vector<uint8_t> Flat(int width, int height, SampleColors colors, std::vector<uint8_t> pixel) {
  std::vector<uint8_t> samples;
  for (int i = 0; i < width * height; ++i) samples.insert(samples.end(), pixel.begin(), pixel.end());
  return EncodeJpeg(width, height, colors, samples);
}

Rgb PixelAt(const Bitmap& bitmap, int x, int y) {
  const uint8_t* p = bitmap.Row(y) + x * 4;
  return {p[2], p[1], p[0]};
}

void ExpectNear(const Rgb& actual, const Rgb& expected) {
  // JPEG is lossy: a flat area comes back within a few levels.
  EXPECT_NEAR(actual.r, expected.r, 3);
  EXPECT_NEAR(actual.g, expected.g, 3);
  EXPECT_NEAR(actual.b, expected.b, 3);
}

// The offset of the first marker FF `code` in `bytes`.
size_t FindMarker(const std::vector<uint8_t>& bytes, uint8_t code) {
  for (size_t i = 0; i + 1 < bytes.size(); ++i) {
    if (bytes[i] == 0xFF && bytes[i + 1] == code) return i;
  }
  ADD_FAILURE() << "no marker " << int(code);
  return 0;
}

// A good file whose frame header (FF C0, length, precision, height, width) announces another
// precision or size.
std::vector<uint8_t> WithFrame(std::vector<uint8_t> bytes, uint8_t precision, uint16_t width,
                               uint16_t height) {
  const size_t frame = FindMarker(bytes, 0xC0);
  bytes[frame + 4] = precision;
  bytes[frame + 5] = uint8_t(height >> 8);
  bytes[frame + 6] = uint8_t(height);
  bytes[frame + 7] = uint8_t(width >> 8);
  bytes[frame + 8] = uint8_t(width);
  return bytes;
}

// The class and message of the error that `load` raises.
std::string ErrorOf(const std::function<void()>& load) {
  try {
    load();
  } catch (const JpegError& e) {
    return std::string("JpegError: ") + e.what();
  } catch (const BitmapError& e) {
    return std::string("BitmapError: ") + e.what();
  }
  return "no error";
}

TEST(JpegImage, DecodesTopDownRowsInBitmapByteOrder) {
  const std::vector<uint8_t> file = Quadrants();
  JpegImage image;
  image.LoadFromMemory(file.data(), file.size());
  ASSERT_EQ(image.Width(), 32);
  ASSERT_EQ(image.Height(), 32);
  EXPECT_EQ(image.GetBitmap().Stride(), 32u * 4);
  ExpectNear(PixelAt(image.GetBitmap(), 8, 8), {255, 0, 0});
  ExpectNear(PixelAt(image.GetBitmap(), 24, 8), {0, 255, 0});
  ExpectNear(PixelAt(image.GetBitmap(), 8, 24), {0, 0, 255});
  ExpectNear(PixelAt(image.GetBitmap(), 24, 24), {255, 255, 255});
}

TEST(JpegImage, DecodesGreyAndCmykToTheirColours) {
  struct Case {
    const char* name;
    int width, height;
    SampleColors colors;
    std::vector<uint8_t> pixel;
    Rgb expected;
  };
  const Case cases[] = {
      {"grey", 16, 16, SampleColors::kGray, {128}, {128, 128, 128}},
      {"grey of an odd size", 13, 7, SampleColors::kGray, {200}, {200, 200, 200}},
      {"rgb of an odd size", 9, 3, SampleColors::kRgb, {10, 120, 230}, {10, 120, 230}},
      {"cmyk without ink", 16, 16, SampleColors::kCmyk, {255, 255, 255, 255}, {255, 255, 255}},
      {"cmyk magenta and yellow", 16, 16, SampleColors::kCmyk, {255, 0, 0, 255}, {255, 0, 0}},
      {"cmyk cyan", 16, 16, SampleColors::kCmyk, {0, 255, 255, 255}, {0, 255, 255}},
      {"cmyk half black", 16, 16, SampleColors::kCmyk, {255, 255, 255, 128}, {128, 128, 128}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<uint8_t> file = Flat(c.width, c.height, c.colors, c.pixel);
    JpegImage image;
    image.LoadFromMemory(file.data(), file.size());
    ASSERT_EQ(image.Width(), c.width);
    ASSERT_EQ(image.Height(), c.height);
    ExpectNear(PixelAt(image.GetBitmap(), 0, 0), c.expected);
    ExpectNear(PixelAt(image.GetBitmap(), c.width - 1, c.height - 1), c.expected);
  }
}

TEST(JpegImage, LoadsAFile) {
  test::TempDir dir;
  const std::vector<uint8_t> file = Quadrants();
  test::WriteFileBytes(dir.path() / "picture.jpg", std::string(file.begin(), file.end()));
  JpegImage image;
  image.LoadFromFile((dir.path() / "picture.jpg").string());
  EXPECT_EQ(image.Width(), 32);
  ExpectNear(PixelAt(image.GetBitmap(), 24, 24), {255, 255, 255});
}

// Every bad file raises its error with libjpeg's message, through memory and through a file,
// and leaves the picture loaded before.
TEST(JpegImage, BadFilesRaiseTheirErrorAndKeepThePicture) {
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* error;  // how the error's class and message begin
  };
  const std::vector<uint8_t> good = Quadrants();
  // Scan data after the scan header (FF DA and its length), up to the end marker, scrambled.
  std::vector<uint8_t> scrambled = good;
  const size_t scan = FindMarker(good, 0xDA);
  for (size_t i = scan + 2 + (good[scan + 2] << 8 | good[scan + 3]); i + 2 < good.size(); ++i) {
    scrambled[i] ^= 0x55;
  }
  const Case cases[] = {
      {"empty", {}, "JpegError: Empty input file"},
      {"not a JPEG", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0}, "JpegError: Not a JPEG file: starts with 0x47 0x49"},
      {"only the start marker", {0xFF, 0xD8}, "JpegError: Premature end of JPEG file"},
      {"truncated", {good.begin(), good.begin() + good.size() / 2}, "JpegError: Premature end of JPEG file"},
      {"scrambled scan data", scrambled, "JpegError: Corrupt JPEG data"},
      {"bad frame header", WithFrame(good, 7, 32, 32), "JpegError: Unsupported JPEG data precision 7"},
      {"too large to allocate", WithFrame(good, 8, 60000, 60000),
       "BitmapError: Picture of 60000 x 60000 pixels is too large"},
      {"one row over the limit", WithFrame(good, 8, 8192, 8193),
       "BitmapError: Picture of 8192 x 8193 pixels is too large"},
  };
  test::TempDir dir;
  const std::string path = (dir.path() / "bad.jpg").string();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    JpegImage image;
    image.LoadFromMemory(good.data(), good.size());
    const std::string from_memory = ErrorOf([&] { image.LoadFromMemory(c.bytes.data(), c.bytes.size()); });
    EXPECT_EQ(from_memory.rfind(c.error, 0), 0u) << from_memory;
    test::WriteFileBytes(path, std::string(c.bytes.begin(), c.bytes.end()));
    const std::string from_file = ErrorOf([&] { image.LoadFromFile(path); });
    EXPECT_EQ(from_file.rfind(c.error, 0), 0u) << from_file;
    EXPECT_EQ(image.Width(), 32);
    EXPECT_EQ(image.Height(), 32);
  }
}

TEST(JpegImage, MissingFileRaisesWithItsName) {
  test::TempDir dir;
  const std::string path = (dir.path() / "absent.jpg").string();
  JpegImage image;
  EXPECT_EQ(ErrorOf([&] { image.LoadFromFile(path); }), "JpegError: Cannot open file \"" + path + "\"");
  EXPECT_EQ(image.Width(), 0);
}

TEST(Bitmap, RefusesSizesItCannotHold) {
  EXPECT_THROW(Bitmap(-1, 1), BitmapError);
  EXPECT_THROW(Bitmap(65500, 65500), BitmapError);
  const Bitmap empty(0, 5);
  EXPECT_EQ(empty.Pixels(), nullptr);
  EXPECT_EQ(empty.Height(), 5);
}

}  // namespace
}  // namespace tavorin
