/*
 * Paints a Shape twice on a recording canvas: first with its defaults, a white fill and black pen,
 * then at new bounds in red. Each call is logged with its left, top, right and bottom edges, so a
 * width of 16 at 478 ends at 494.
 */
#include "platform/gui/shape.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/native/gui_recording_canvas.h"

namespace tavorin {
namespace {

using test::RecordingCanvas;

TEST(Shape, DefaultsToWhiteInBlackAndFillsItsPlaceInItsColours) {
  Shape shape;
  shape.SetBounds(478, 354, 16, 16);
  RecordingCanvas canvas;
  shape.Paint(canvas);
  shape.SetBounds(86, 352, 20, 16);
  shape.SetBrushColor(clRed);
  shape.SetPenColor(clRed);
  shape.Paint(canvas);
  EXPECT_EQ(canvas.calls, (std::vector<std::string>{"rectangle 478,354,494,370 00FFFFFF pen 00000000",
                                                    "rectangle 86,352,106,368 000000FF pen 000000FF"}));
}

}  // namespace
}  // namespace tavorin
