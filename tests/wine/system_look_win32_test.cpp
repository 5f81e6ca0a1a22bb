// The system's look as the library reads it from Wine, the default font that the canvas
// paints with before anyone sets one, and the measurer that labels size themselves by.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "platform/gui/gdi_canvas_win32.h"
#include "platform/gui/system_look_win32.h"

namespace tavorin {
namespace {

// The font selected into `dc`, as it was asked for (what the font mapper makes of it depends
// on the fonts installed).
LOGFONTA SelectedFont(HDC dc) {
  LOGFONTA font{};
  GetObjectA(GetCurrentObject(dc, OBJ_FONT), sizeof font, &font);
  return font;
}

TEST(SystemLookWin32, WineHasItsThemeActiveAndTahomaForTheDialogFace) {
  const SystemLook look = ReadSystemLook();
  EXPECT_TRUE(look.themes_active);
  EXPECT_EQ(look.font_face, "Tahoma");
}

TEST(SystemLookWin32, TheCanvasPaintsInTheDefaultFaceUntilAFontIsSet) {
  ScopedMemoryDc dc(CreateCompatibleDC(nullptr));
  ASSERT_TRUE(dc);
  const SystemLook before = CurrentSystemLook();
  for (const char* face : {"Tahoma", "MS Sans Serif"}) {
    SCOPED_TRACE(face);
    SetSystemLook({.font_face = face});
    GdiCanvas canvas(dc.Get());
    const LOGFONTA font = SelectedFont(dc.Get());
    EXPECT_STREQ(font.lfFaceName, face);
    EXPECT_EQ(font.lfHeight, -11);
  }
  SetSystemLook(before);
}

// The measurer keeps its device context and fonts between texts: measuring in one font after
// another must still give each text the extent that it has in its own font.
TEST(SystemLookWin32, TheMeasurerGivesEachFontItsOwnExtentAsFontsAlternate) {
  const Font small{.Name = "Tahoma", .Height = -11};
  const Font large{.Name = "Tahoma", .Height = -24, .Bold = true};
  const std::string text = "Version: 1\n";
  const Size small_alone = GdiTextMeasurer().TextExtent(small, text);
  const Size large_alone = GdiTextMeasurer().TextExtent(large, text);
  ASSERT_LT(small_alone.Height, large_alone.Height);
  GdiTextMeasurer measurer;
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_EQ(measurer.TextExtent(small, text), small_alone);
    EXPECT_EQ(measurer.TextExtent(large, text), large_alone);
  }
}

}  // namespace
}  // namespace tavorin
