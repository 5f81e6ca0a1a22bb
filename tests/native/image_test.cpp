/*
 * Tests where an Image puts its picture. With Center set, the picture's middle sits at the
 * control's middle and the drawing is clipped to the control. AutoSize resizes only a control that
 * is not aligned. LoadPicture encodes a flat mid-grey JPEG of the given size and loads it into the
 * image's Picture.
 */
#include "platform/gui/image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gui/form.h"
#include "tests/native/gui_recording_canvas.h"
#include "tests/support/jpeg_samples.h"

namespace tavorin {
namespace {

using test::RecordingCanvas;

class ImageTest : public ::testing::Test {
 protected:
  void LoadPicture(Image& image, int width, int height) {
    const std::vector<uint8_t> samples(static_cast<size_t>(width) * height * 3, 128);
    const std::vector<uint8_t> jpeg = test::EncodeJpeg(width, height, test::SampleColors::kRgb, samples);
    image.Picture().LoadJpeg(jpeg.data(), jpeg.size());
  }
};

TEST_F(ImageTest, ACentredPictureIsDrawnAtItsOwnSizeAndCutOffAtTheControlsEdges) {
  Form form;
  auto& image = form.Create<Image>("Image1");
  image.SetParent(&form);
  image.SetAlign(alClient);
  image.SetAutoSize(true);
  image.SetCenter(true);
  form.SetClientSize(910, 526);
  LoadPicture(image, 1000, 100);
  EXPECT_EQ(image.BoundsRect(), (Rect{0, 0, 910, 526}));  // aligned: the picture gives no size
  RecordingCanvas canvas;
  image.Paint(canvas);
  image.SetCenter(false);
  image.Paint(canvas);
  // Centred, the offsets are x = (910 - 1000) / 2 = -45 and y = (526 - 100) / 2 = 213. Without
  // Center, the picture starts at the control's origin.
  EXPECT_EQ(canvas.calls, (std::vector<std::string>{"bitmap 1000x100 at -45,213 clip 0,0,910,526",
                                                    "bitmap 1000x100 at 0,0 clip 0,0,910,526"}));
}

TEST_F(ImageTest, AutoSizeGivesAnUnalignedControlThePicturesSize) {
  Image image;
  image.SetBounds(24, 63, 10, 10);
  image.SetAutoSize(true);
  LoadPicture(image, 115, 75);
  // The bounds are 24 + 115 = 139 and 63 + 75 = 138: the 10 x 10 bounds give way to the picture's
  // size.
  EXPECT_EQ(image.BoundsRect(), (Rect{24, 63, 139, 138}));
  RecordingCanvas canvas;
  Image empty;
  empty.Paint(canvas);
  // An image with no picture paints nothing.
  EXPECT_TRUE(canvas.calls.empty());
}

}  // namespace
}  // namespace tavorin
