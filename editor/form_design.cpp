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

// Builds the Tahoma face that every text on the form uses, at the given height. Bold and underline
// stay off unless asked, so Tahoma(-13, false, kUnderline) is the web link's underlined, non-bold
// face.
Font Tahoma(int height, bool bold = false, bool underline = false) {
  Font font;
  font.Name = "Tahoma";
  font.Height = height;
  font.Bold = bold;
  font.Underline = underline;
  return font;
}

// Named flags for Tahoma's last two arguments, so that a row such as Tahoma(-16, kBold) reads as
// what it sets.
constexpr bool kBold = true;
constexpr bool kUnderline = true;

// Turns left, top, width and height into the rectangle's left, top, right and bottom; At(86, 175,
// 820, 156) gives {86, 175, 906, 331}. Rows that give only the corner, as the labels do, get a
// rectangle of width and height 0.
Rect At(int left, int top, int width = 0, int height = 0) { return {left, top, left + width, top + height}; }

// Wraps a stored bitmap in a source that decodes it each time the source is called, not when the
// design is built. The lambda holds a reference to the StoredBytes, not a copy, so the object
// passed must outlive every call of the source.
BitmapSource Stored(const StoredBytes& bitmap) {
  return [&bitmap] { return DecodeStoredBitmap(bitmap.data, bitmap.size); };
}

using Loader = FormLoader<TForm1>;
using LabelDesign = Loader::LabelDesign;
using ComboBoxDesign = Loader::ComboBoxDesign;
using ButtonDesign = Loader::ButtonDesign;
using GridDesign = Loader::GridDesign;

}  // namespace

// Hands the form loader the window's own settings and one row per component. The window gets a 928
// by 584 client area, is centred on the screen and binds FormShow to its show. Each row names the
// component, its parent, its alignment, its place, its font (std::nullopt keeps the parent's), its
// tab order and the settings of its kind. Tab orders 0 to 4 put ComboBox1, BitBtnSave,
// BitBtnRemove, StringGrid1 and Memo1 in sequence, and every other control on the first page takes
// kNoTabStop.
void TForm1::LoadDesign() {
  // The image list's order sets the tabs' pictures: kTabAboutBmp at index 0 for TabSheet3 and
  // kTabScheduleBmp at 1 for TabSheet1. Image1 and Image3 come first on their pages, so they lie
  // under the later rows as backgrounds; they start empty until FormShow loads background.jpg,
  // while Image4 decodes the logo bytes here. The grid takes its size from the store: 48 columns
  // 16 wide and 8 rows 18 high, with row 0 as the header. Label2 to Label9, 19 pixels apart from
  // top 175, name the header row and the seven day rows.
  Loader(*this).Load(
      {.caption = "Brelmik - Tavorin",
       .client_width = 928,
       .client_height = 584,
       .color = clWhite,
       .font = Tahoma(-11),
       .position = poScreenCenter,
       .screen_snap = true,
       .icon_resource = TAVORIN_ICON_PROGRAM,
       .on_show = &TForm1::FormShow},
      {
          // component, parent, align, place, font (none: the parent's), tab order, settings
          {ImageList1,
           ImageListDesign{.width = 32, .height = 32, .images = {Stored(kTabAboutBmp), Stored(kTabScheduleBmp)}}},
          {PageControl1, *this, alClient, {}, std::nullopt, 0,
           PageControlDesign{.margins = {5, 5, 5, 5},
                             .style = tsFlatButtons,
                             .hot_track = true,
                             .images = &ImageList1,
                             .active_page = &TabSheet1}},
          {TabSheet1, PageControl1, alClient, {}, std::nullopt, kNoTabStop,
           TabSheetDesign{.caption = "Time restrictions", .image_index = 1}},
          {TabSheet3, PageControl1, alClient, {}, std::nullopt, kNoTabStop,
           TabSheetDesign{.caption = "About", .image_index = 0}},

          {Image1, TabSheet1, alClient, {}, std::nullopt, kNoTabStop,
           ImageDesign{.auto_size = true, .center = true, .transparent = true}},
          {Label1, TabSheet1, alNone, At(14, 74), Tahoma(-16, kBold), kNoTabStop, LabelDesign{"User"}},
          {ComboBox1, TabSheet1, alNone, At(86, 71, 350, 27), Tahoma(-16), 0,
           ComboBoxDesign{.style = csDropDownList, .item_height = 19, .on_change = &TForm1::ComboBox1Change}},
          {BitBtnSave, TabSheet1, alNone, At(535, 66, 163, 42), std::nullopt, 1,
           ButtonDesign{.caption = "Save user settings",
                        .glyph = Stored(kGlyphSaveBmp),
                        .is_default = true,
                        .on_click = &TForm1::BitBtnSaveClick}},
          {BitBtnRemove, TabSheet1, alNone, At(743, 66, 163, 42), std::nullopt, 2,
           ButtonDesign{.caption = "Remove user settings",
                        .glyph = Stored(kGlyphRemoveBmp),
                        .is_default = false,
                        .on_click = &TForm1::BitBtnRemoveClick}},
          {Label2, TabSheet1, alNone, At(14, 175), Tahoma(-13, kBold), kNoTabStop, LabelDesign{"Hour"}},
          {Label3, TabSheet1, alNone, At(14, 194), Tahoma(-13), kNoTabStop, LabelDesign{"Monday"}},
          {Label4, TabSheet1, alNone, At(14, 213), Tahoma(-13), kNoTabStop, LabelDesign{"Tuesday"}},
          {Label5, TabSheet1, alNone, At(14, 232), Tahoma(-13), kNoTabStop, LabelDesign{"Wednesday"}},
          {Label6, TabSheet1, alNone, At(14, 251), Tahoma(-13), kNoTabStop, LabelDesign{"Thursday"}},
          {Label7, TabSheet1, alNone, At(14, 270), Tahoma(-13), kNoTabStop, LabelDesign{"Friday"}},
          {Label8, TabSheet1, alNone, At(14, 289), Tahoma(-13), kNoTabStop, LabelDesign{"Saturday"}},
          {Label9, TabSheet1, alNone, At(14, 308), Tahoma(-13), kNoTabStop, LabelDesign{"Sunday"}},
          // A column for each half hour that the store keeps of a day; under the one fixed header
          // row a row for each day of the store's week.
          {StringGrid1, TabSheet1, alNone, At(86, 175, 820, 156), std::nullopt, 3,
           GridDesign{.col_count = store::kSlotsPerDay,
                      .row_count = kScheduleRows,
                      .fixed_cols = 0,
                      .default_col_width = 16,
                      .default_row_height = 18,
                      .on_draw_cell = &TForm1::StringGrid1DrawCell,
                      .on_exit = &TForm1::StringGrid1Exit,
                      .on_select_cells = &TForm1::StringGrid1SelectCells}},
          {Shape2, TabSheet1, alNone, At(86, 352, 16, 16), std::nullopt, kNoTabStop,
           ShapeDesign{.brush = clRed, .pen = clRed}},
          {Label14, TabSheet1, alNone, At(128, 355), std::nullopt, kNoTabStop,
           LabelDesign{"User can't log at this time"}},
          {Shape1, TabSheet1, alNone, At(478, 354, 16, 16), std::nullopt, kNoTabStop,
           ShapeDesign{.brush = clWhite, .pen = clBlack}},
          {Label13, TabSheet1, alNone, At(520, 355), std::nullopt, kNoTabStop,
           LabelDesign{"User is allowed to login at this time"}},
          {Memo1, TabSheet1, alNone, At(86, 417, 820, 56), Tahoma(-12), 4,
           MemoDesign{.border = bsNone,
                      .read_only = true,
                      .lines = {"", "Each column represents 30 minutes of a day.",
                       "If you click ones on cell, cell color will be changed to oposite color. You can select "
                       "multiple cells while holding left mouse button."}}},

          {Image3, TabSheet3, alClient, {}, std::nullopt, kNoTabStop,
           ImageDesign{.auto_size = false, .center = false, .transparent = false}},
          {LabelAppCopyright, TabSheet3, alNone, At(24, 495), Tahoma(-16, kBold), kNoTabStop,
           LabelDesign{TAVORIN_MAKER_NOTICE}},
          {Image4, TabSheet3, alNone, At(24, 63, 115, 75), std::nullopt, kNoTabStop,
           ImageDesign{.auto_size = true,
                       .center = false,
                       .transparent = false,
                       .jpeg = kLogoJpeg.data,
                       .jpeg_size = kLogoJpeg.size}},
          {LabelAppWebPage, TabSheet3, alNone, At(168, 154), Tahoma(-13, false, kUnderline), kNoTabStop,
           LabelDesign{.caption = "Click to open " TAVORIN_MAKER_NAME " webpage",
                       .on_click = &TForm1::LabelAppWebPageClick,
                       .on_mouse_enter = &TForm1::LabelAppWebPageMouseEnter,
                       .on_mouse_leave = &TForm1::LabelAppWebPageMouseLeave}},
          {LabelAppVersion, TabSheet3, alNone, At(168, 102), Tahoma(-16), kNoTabStop,
           LabelDesign{.caption = "Version: 1", .transparent = std::nullopt}},
          {LabelAppName, TabSheet3, alNone, At(168, 63), Tahoma(-27), kNoTabStop,
           LabelDesign{.caption = "Tavorin", .transparent = std::nullopt}},
      });
}

}  // namespace tavorin
