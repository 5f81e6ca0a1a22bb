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
using test::JpegEncoding;
using test::SampleColors;
using test::WithFrame;

constexpr double kMostWork = JpegImage::kMaxDecodeWork;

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
std::vector<uint8_t> Flat(int width, int height, SampleColors colors, std::vector<uint8_t> pixel,
                          const JpegEncoding& encoding = {}) {
  std::vector<uint8_t> samples;
  for (int i = 0; i < width * height; ++i) samples.insert(samples.end(), pixel.begin(), pixel.end());
  return EncodeJpeg(width, height, colors, samples, 95, encoding);
}

constexpr JpegEncoding kProgressive{.progressive = true};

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

// What cjpeg and jpegtran write, with their switches that choose the scans and their coding,
// for each colour model: each loads with its colours.
TEST(JpegImage, LoadsWhatRealEncodersWrite) {
  struct Colours {
    const char* name;
    int width, height;
    SampleColors colors;
    std::vector<uint8_t> pixel;
    Rgb expected;
    bool subsampled = true;
  };
  const Colours colours[] = {
      {"grey", 16, 16, SampleColors::kGray, {128}, {128, 128, 128}},
      {"grey of an odd size", 13, 7, SampleColors::kGray, {200}, {200, 200, 200}},
      {"rgb of an odd size", 9, 3, SampleColors::kRgb, {10, 120, 230}, {10, 120, 230}},
      {"rgb, colour planes subsampled", 24, 20, SampleColors::kRgb, {10, 120, 230}, {10, 120, 230}},
      {"rgb, -sample 1x1", 24, 20, SampleColors::kRgb, {10, 120, 230}, {10, 120, 230}, false},
      {"cmyk without ink", 16, 16, SampleColors::kCmyk, {255, 255, 255, 255}, {255, 255, 255}},
      {"cmyk magenta and yellow", 24, 20, SampleColors::kCmyk, {255, 0, 0, 255}, {255, 0, 0}},
      {"cmyk cyan", 16, 16, SampleColors::kCmyk, {0, 255, 255, 255}, {0, 255, 255}},
      {"cmyk half black", 16, 16, SampleColors::kCmyk, {255, 255, 255, 128}, {128, 128, 128}},
  };
  struct Switches {
    const char* name;
    JpegEncoding encoding;
  };
  const Switches switches[] = {
      {"cjpeg (baseline)", {}},
      {"cjpeg -optimize", {.optimize = true}},
      {"cjpeg -arithmetic", {.arithmetic = true}},
      {"cjpeg -restart 1", {.restart_rows = 1}},
      {"cjpeg -progressive", {.progressive = true}},
      {"cjpeg -progressive -optimize", {.progressive = true, .optimize = true}},
      {"cjpeg -progressive -arithmetic", {.progressive = true, .arithmetic = true}},
      {"cjpeg -progressive -restart 1", {.progressive = true, .restart_rows = 1}},
      {"cjpeg -progressive -arithmetic -restart 1", {.progressive = true, .arithmetic = true, .restart_rows = 1}},
      {"jpegtran -optimize", {.optimize = true, .transcoded = true}},
      {"jpegtran -progressive", {.progressive = true, .transcoded = true}},
      {"jpegtran -progressive -optimize", {.progressive = true, .optimize = true, .transcoded = true}},
      {"jpegtran -progressive -arithmetic", {.progressive = true, .arithmetic = true, .transcoded = true}},
  };
  for (const Colours& c : colours) {
    for (const Switches& s : switches) {
      SCOPED_TRACE(std::string(s.name) + ", " + c.name);
      JpegEncoding encoding = s.encoding;
      encoding.subsampled = c.subsampled;
      const std::vector<uint8_t> file = Flat(c.width, c.height, c.colors, c.pixel, encoding);
      JpegImage image;
      image.LoadFromMemory(file.data(), file.size());
      ASSERT_EQ(image.Width(), c.width);
      ASSERT_EQ(image.Height(), c.height);
      ExpectNear(PixelAt(image.GetBitmap(), 0, 0), c.expected);
      ExpectNear(PixelAt(image.GetBitmap(), c.width - 1, c.height - 1), c.expected);
    }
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

// Every file that libjpeg cannot decode, or that passes a limit, raises its error, through
// memory and through a file, and leaves the picture loaded before.
TEST(JpegImage, BadFilesRaiseTheirErrorAndKeepThePicture) {
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* error;  // the error's class and message
  };
  const std::vector<uint8_t> good = Quadrants();
  const std::vector<uint8_t> progressive_cmyk = Flat(16, 16, SampleColors::kCmyk, {0, 255, 255, 255}, kProgressive);
  const std::vector<uint8_t> progressive_grey = Flat(8, 8, SampleColors::kGray, {77}, kProgressive);
  const Case cases[] = {
      {"empty", {}, "JpegError: Empty input file"},
      {"not a JPEG", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0}, "JpegError: Not a JPEG file: starts with 0x47 0x49"},
      {"only the start marker", {0xFF, 0xD8}, "JpegError: JPEG datastream contains no image"},
      {"cut before its scan", {good.begin(), good.begin() + test::FindSegment(good, 0xDA)},
       "JpegError: Invalid JPEG file structure: missing SOS marker"},
      {"bad frame header", WithFrame(good, 7, 32, 32), "JpegError: Unsupported JPEG data precision 7"},
      {"too large to allocate", WithFrame(good, 8, 60000, 60000),
       "BitmapError: Picture of 60000 x 60000 pixels is too large"},
      {"one row over the limit", WithFrame(good, 8, 8192, 8193),
       "BitmapError: Picture of 8192 x 8193 pixels is too large"},
      // One cause, one message, whichever cap the picture passes.
      {"progressive cmyk past the decoder's memory", WithFrame(progressive_cmyk, 8, 8190, 8190),
       "JpegError: Picture of 8190 x 8190 pixels is too large"},
      {"one scan more than the work allowed", test::WithScanRepeatedToWork(progressive_grey, {}, 0, {}, kMostWork, 1),
       "JpegError: Picture has too many scans to decode"},
  };
  test::TempDir dir;
  const std::string path = (dir.path() / "bad.jpg").string();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    JpegImage image;
    image.LoadFromMemory(good.data(), good.size());
    const std::string from_memory = ErrorOf([&] { image.LoadFromMemory(c.bytes.data(), c.bytes.size()); });
    EXPECT_EQ(from_memory, c.error);
    test::WriteFileBytes(path, std::string(c.bytes.begin(), c.bytes.end()));
    const std::string from_file = ErrorOf([&] { image.LoadFromFile(path); });
    EXPECT_EQ(from_file, c.error);
    EXPECT_EQ(image.Width(), 32);
    EXPECT_EQ(image.Height(), 32);
  }
}

// Files that libjpeg decodes, some with warnings, load whole, through memory and through a
// file, with the pixels libjpeg makes of them; what is missing it fills in mid-grey.
TEST(JpegImage, DecodesWhatLibjpegOnlyWarnsAbout) {
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    int width, height;
    Rgb top_left, bottom_right;
  };
  const std::vector<uint8_t> quadrants = Quadrants();
  const Rgb grey = {128, 128, 128};
  // A tall picture, so that half its scan data holds its top rows and not its bottom ones.
  const std::vector<uint8_t> tall = Flat(16, 256, SampleColors::kGray, {200});
  const size_t tall_data = test::FirstScanData(tall);
  const std::vector<uint8_t> progressive_grey = Flat(8, 8, SampleColors::kGray, {77}, kProgressive);
  const Case cases[] = {
      {"4 extraneous bytes before the scan", test::WithBytesBefore(quadrants, 0xDA, 4), 32, 32, {255, 0, 0},
       {255, 255, 255}},
      {"extraneous bytes before the frame", test::WithBytesBefore(quadrants, 0xC0, 1), 32, 32, {255, 0, 0},
       {255, 255, 255}},
      {"cut short in its scan data", {tall.begin(), tall.begin() + tall_data + (tall.size() - tall_data) / 2}, 16,
       256, {200, 200, 200}, grey},
      {"the most work allowed", test::WithScanRepeatedToWork(progressive_grey, {}, 0, {}, kMostWork), 8, 8,
       {77, 77, 77}, {77, 77, 77}},
  };
  test::TempDir dir;
  const std::string path = (dir.path() / "warned.jpg").string();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::WriteFileBytes(path, std::string(c.bytes.begin(), c.bytes.end()));
    JpegImage from_memory;
    from_memory.LoadFromMemory(c.bytes.data(), c.bytes.size());
    JpegImage from_file;
    from_file.LoadFromFile(path);
    for (const JpegImage* image : {&from_memory, &from_file}) {
      ASSERT_EQ(image->Width(), c.width);
      ASSERT_EQ(image->Height(), c.height);
      ExpectNear(PixelAt(image->GetBitmap(), 0, 0), c.top_left);
      ExpectNear(PixelAt(image->GetBitmap(), c.width - 1, c.height - 1), c.bottom_right);
    }
  }
}

// The work is counted as each scan begins, before its data is decoded: a file past the bound
// stops at the scan that crosses it, not at a later one nor at its end.
TEST(JpegImage, StopsAtTheScanThatPassesTheWorkAllowed) {
  const std::vector<uint8_t> grey = Flat(24, 16, SampleColors::kGray, {77}, kProgressive);
  const size_t last = test::ListScans(grey).scans.size() - 1;
  std::vector<size_t> others;
  for (size_t scan = 1; scan <= last; ++scan) others.push_back(scan);
  // After the scan that crosses the bound, a scan header naming a component that the frame
  // lacks: an error of its own once libjpeg reads it.
  auto then_bad_scan = [&](std::vector<uint8_t> jpeg) {
    const test::JpegScan first = test::ListScans(grey).scans.front();
    std::vector<uint8_t> bad(grey.begin() + static_cast<std::ptrdiff_t>(first.begin),
                             grey.begin() + static_cast<std::ptrdiff_t>(first.end));
    bad.at(test::FindSegment(grey, 0xDA) - first.begin + 5) = 0x77;
    jpeg.insert(jpeg.end() - 2, bad.begin(), bad.end());
    return jpeg;
  };
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* error;
  };
  const Case cases[] = {
      {"within the bound, then the bad scan", then_bad_scan(test::WithScanRepeatedToWork(grey, {}, 0, others, kMostWork)),
       "JpegError: Invalid component ID 119 in SOS"},
      {"the first scan crosses the bound, then the bad scan",
       then_bad_scan(test::WithScanRepeatedToWork(grey, {}, 0, others, kMostWork, 1)),
       "JpegError: Picture has too many scans to decode"},
      {"the last scan crosses it", then_bad_scan(test::WithScanRepeatedToWork(grey, {0}, last, {}, kMostWork, 1)),
       "JpegError: Picture has too many scans to decode"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    JpegImage image;
    EXPECT_EQ(ErrorOf([&] { image.LoadFromMemory(c.bytes.data(), c.bytes.size()); }), c.error);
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
