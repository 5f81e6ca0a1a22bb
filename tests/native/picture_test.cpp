#include "platform/gui/picture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/jpeg_samples.h"
#include "tests/support/temp_dir.h"

namespace tavorin {
namespace {

std::vector<uint8_t> GreyJpeg(int width, int height) {
  return test::EncodeJpeg(width, height, test::SampleColors::kGray,
                          std::vector<uint8_t>(size_t(width) * height, 90));
}

// The graphic class comes from the extension alone: every file below holds the same JPEG.
TEST(Picture, PicksTheGraphicClassByExtension) {
  struct Case {
    const char* name;
    const char* error;  // null when the file loads
  };
  const Case cases[] = {
      {"background.jpg", nullptr},
      {"PHOTO.JPG", nullptr},
      {"a.jpeg", nullptr},
      {"b.JpEg", nullptr},
      {"c.png", "Unknown picture file extension (.png)"},
      {"d.jpg.bmp", "Unknown picture file extension (.bmp)"},
      {"e.jpgx", "Unknown picture file extension (.jpgx)"},
      {"noextension", "Unknown picture file extension ()"},
      {"folder.jpg/inside", "Unknown picture file extension ()"},
  };
  test::TempDir dir;
  std::filesystem::create_directory(dir.path() / "folder.jpg");
  const std::vector<uint8_t> jpeg = GreyJpeg(20, 10);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path path = dir.path() / c.name;
    test::WriteFileBytes(path, std::string(jpeg.begin(), jpeg.end()));
    Picture picture;
    int changes = 0;
    picture.SetOnChange([&] { ++changes; });
    if (c.error == nullptr) {
      picture.LoadFromFile(path.string());
      EXPECT_FALSE(picture.Empty());
      EXPECT_EQ(picture.Width(), 20);
      EXPECT_EQ(picture.Height(), 10);
      ASSERT_NE(picture.GetBitmap(), nullptr);
      EXPECT_EQ(picture.GetBitmap()->Width(), 20);
      EXPECT_EQ(changes, 1);
    } else {
      try {
        picture.LoadFromFile(path.string());
        ADD_FAILURE() << "loaded";
      } catch (const PictureError& e) {
        EXPECT_STREQ(e.what(), c.error);
      }
      EXPECT_TRUE(picture.Empty());
      EXPECT_EQ(picture.GetBitmap(), nullptr);
      EXPECT_EQ(changes, 0);
    }
  }
}

TEST(Picture, StoredJpegLoadsAndAFailedLoadKeepsThePicture) {
  Picture picture;
  EXPECT_TRUE(picture.Empty());
  EXPECT_EQ(picture.Width(), 0);
  int changes = 0;
  picture.SetOnChange([&] { ++changes; });
  const std::vector<uint8_t> logo = GreyJpeg(115, 75);
  picture.LoadJpeg(logo.data(), logo.size());
  EXPECT_EQ(picture.Width(), 115);
  EXPECT_EQ(picture.Height(), 75);
  EXPECT_EQ(changes, 1);

  const std::vector<uint8_t> cut(logo.begin(), logo.begin() + logo.size() / 2);
  EXPECT_THROW(picture.LoadJpeg(cut.data(), cut.size()), JpegError);
  EXPECT_EQ(picture.Width(), 115);
  EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace tavorin
