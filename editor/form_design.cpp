// The designed form of TForm1: every component's parent, place, size, font, caption, style
// and tab order, and the handlers bound to its events. The rows go back to front, as the
// controls of one parent lie over those before them.
#include <optional>

#include "common/schedule_store.h"
#include "editor/Unit1.h"
#include "editor/resources/icon_id.h"
#include "editor/resources/maker.h"
#include "editor/resources/stored_pictures.h"
#include "platform/gui/form_loader.h"
#include "platform/gui/stored_bitmap.h"

namespace tavorin {
namespace {

Font Tahoma(int height, bool bold = false, bool underline = false) {
  Font font;
  font.Name = "Tahoma";
  font.Height = height;
  font.Bold = bold;
  font.Underline = underline;
  return font;
}

constexpr bool kBold = true;
constexpr bool kUnderline = true;

// StringGrid1 holds a column for each half hour that the store keeps of a day, and under its
// one fixed header row a row for each day of the store's week.
constexpr int32_t kGridCols = 48;
constexpr int32_t kGridRows = 8;
static_assert(kGridCols == store::kSlotsPerDay);
static_assert(kGridRows == 1 + store::kDaysPerWeek);

Rect At(int left, int top, int width = 0, int height = 0) { return {left, top, left + width, top + height}; }

BitmapSource Stored(const StoredBytes& bitmap) {
  return [&bitmap] { return DecodeStoredBitmap(bitmap.data, bitmap.size); };
}

using Loader = FormLoader<TForm1>;
using LabelDesign = Loader::LabelDesign;
using ComboBoxDesign = Loader::ComboBoxDesign;
using ButtonDesign = Loader::ButtonDesign;
using GridDesign = Loader::GridDesign;

}  // namespace

void TForm1::LoadDesign() {
  Loader(*this).Load(
      {"Brelmik - Tavorin", 928, 584, clWhite, Tahoma(-11), poScreenCenter, true, TAVORIN_ICON_PROGRAM,
       &TForm1::FormShow},
      {
          // component, parent, align, place, font (none: the parent's), tab order, settings
          {ImageList1, ImageListDesign{32, 32, {Stored(kTabAboutBmp), Stored(kTabScheduleBmp)}}},
          {PageControl1, *this, alClient, {}, std::nullopt, 0,
           PageControlDesign{{5, 5, 5, 5}, tsFlatButtons, true, &ImageList1, &TabSheet1}},
          {TabSheet1, PageControl1, alClient, {}, std::nullopt, kNoTabStop, TabSheetDesign{"Time restrictions", 1}},
          {TabSheet3, PageControl1, alClient, {}, std::nullopt, kNoTabStop, TabSheetDesign{"About", 0}},

          {Image1, TabSheet1, alClient, {}, std::nullopt, kNoTabStop, ImageDesign{true, true, true}},
          {Label1, TabSheet1, alNone, At(14, 74), Tahoma(-16, kBold), kNoTabStop, LabelDesign{"User"}},
          {ComboBox1, TabSheet1, alNone, At(86, 71, 350, 27), Tahoma(-16), 0,
           ComboBoxDesign{csDropDownList, 19, &TForm1::ComboBox1Change}},
          {BitBtnSave, TabSheet1, alNone, At(535, 66, 163, 42), std::nullopt, 1,
           ButtonDesign{"Save user settings", Stored(kGlyphSaveBmp), true, &TForm1::BitBtnSaveClick}},
          {BitBtnRemove, TabSheet1, alNone, At(743, 66, 163, 42), std::nullopt, 2,
           ButtonDesign{"Remove user settings", Stored(kGlyphRemoveBmp), false, &TForm1::BitBtnRemoveClick}},
          {Label2, TabSheet1, alNone, At(14, 175), Tahoma(-13, kBold), kNoTabStop, LabelDesign{"Hour"}},
          {Label3, TabSheet1, alNone, At(14, 194), Tahoma(-13), kNoTabStop, LabelDesign{"Monday"}},
          {Label4, TabSheet1, alNone, At(14, 213), Tahoma(-13), kNoTabStop, LabelDesign{"Tuesday"}},
          {Label5, TabSheet1, alNone, At(14, 232), Tahoma(-13), kNoTabStop, LabelDesign{"Wednesday"}},
          {Label6, TabSheet1, alNone, At(14, 251), Tahoma(-13), kNoTabStop, LabelDesign{"Thursday"}},
          {Label7, TabSheet1, alNone, At(14, 270), Tahoma(-13), kNoTabStop, LabelDesign{"Friday"}},
          {Label8, TabSheet1, alNone, At(14, 289), Tahoma(-13), kNoTabStop, LabelDesign{"Saturday"}},
          {Label9, TabSheet1, alNone, At(14, 308), Tahoma(-13), kNoTabStop, LabelDesign{"Sunday"}},
          {StringGrid1, TabSheet1, alNone, At(86, 175, 820, 156), std::nullopt, 3,
           GridDesign{kGridCols, kGridRows, 0, 16, 18, &TForm1::StringGrid1DrawCell, &TForm1::StringGrid1Exit, &TForm1::StringGrid1SelectCells}},
          {Shape2, TabSheet1, alNone, At(86, 352, 16, 16), std::nullopt, kNoTabStop, ShapeDesign{clRed, clRed}},
          {Label14, TabSheet1, alNone, At(128, 355), std::nullopt, kNoTabStop,
           LabelDesign{"User can't log at this time"}},
          {Shape1, TabSheet1, alNone, At(478, 354, 16, 16), std::nullopt, kNoTabStop, ShapeDesign{clWhite, clBlack}},
          {Label13, TabSheet1, alNone, At(520, 355), std::nullopt, kNoTabStop,
           LabelDesign{"User is allowed to login at this time"}},
          {Memo1, TabSheet1, alNone, At(86, 417, 820, 56), Tahoma(-12), 4,
           MemoDesign{bsNone,
                      true,
                      {"", "Each column represents 30 minutes of a day.",
                       "If you click ones on cell, cell color will be changed to oposite color. You can select "
                       "multiple cells while holding left mouse button."}}},

          {Image3, TabSheet3, alClient, {}, std::nullopt, kNoTabStop, ImageDesign{false, false, false}},
          {LabelAppCopyright, TabSheet3, alNone, At(24, 495), Tahoma(-16, kBold), kNoTabStop,
           LabelDesign{TAVORIN_MAKER_NOTICE}},
          {Image4, TabSheet3, alNone, At(24, 63, 115, 75), std::nullopt, kNoTabStop,
           ImageDesign{true, false, false, kLogoJpeg.data, kLogoJpeg.size}},
          {LabelAppWebPage, TabSheet3, alNone, At(168, 154), Tahoma(-13, false, kUnderline), kNoTabStop,
           LabelDesign{"Click to open " TAVORIN_MAKER_NAME " webpage", &TForm1::LabelAppWebPageClick,
                       &TForm1::LabelAppWebPageMouseEnter, &TForm1::LabelAppWebPageMouseLeave}},
          {LabelAppVersion, TabSheet3, alNone, At(168, 102), Tahoma(-16), kNoTabStop,
           LabelDesign{.caption = "Version: 1", .transparent = std::nullopt}},
          {LabelAppName, TabSheet3, alNone, At(168, 63), Tahoma(-27), kNoTabStop,
           LabelDesign{.caption = "Tavorin", .transparent = std::nullopt}},
      });
}

}  // namespace tavorin
