// The designed form of TForm1: every component's parent, place, size, font, caption, style
// and tab order, and the handlers bound to its events by name. The rows go back to front, as
// the controls of one parent lie over those before them.
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "editor/Unit1.h"
#include "editor/resources/icon_id.h"
#include "editor/resources/maker.h"
#include "editor/resources/stored_pictures.h"
#include "editor/stored_bitmap.h"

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
constexpr int kNoTabStop = -1;

struct PageControlDesign {
  Margins margins;  // kept with AlignWithMargins
  TTabStyle style;
  bool hot_track;
  const char* images;
  const char* active_page;  // chosen once every page is there
};
struct TabSheetDesign {
  const char* caption;
  int image_index;
};
struct ImageListDesign {
  int width, height;
  std::vector<const StoredBytes*> images;
};
struct ImageDesign {
  bool auto_size, center, transparent;
  const StoredBytes* jpeg;
};
struct LabelDesign {
  std::string caption;
  const char* on_click = nullptr;
  const char* on_mouse_enter = nullptr;
  const char* on_mouse_leave = nullptr;
  std::optional<bool> transparent = true;  // none: the library's default, by the system's look
};
struct ComboBoxDesign {
  TComboBoxStyle style;
  int item_height;
  const char* on_change;
};
struct ButtonDesign {
  const char* caption;
  const StoredBytes* glyph;
  bool is_default;
  const char* on_click;
};
struct GridDesign {
  const char* on_draw_cell;
  const char* on_exit;
  const char* on_select_cells;
};
struct ShapeDesign {
  TShapeType shape;
  TColor brush, pen;
};
struct MemoDesign {
  TBorderStyle border;
  bool read_only;
  std::vector<const char*> lines;
};

using Settings = std::variant<PageControlDesign, TabSheetDesign, ImageListDesign, ImageDesign, LabelDesign,
                              ComboBoxDesign, ButtonDesign, GridDesign, ShapeDesign, MemoDesign>;

struct ComponentDesign {
  const char* name;
  const char* parent;  // "Form1": the window itself; nullptr: not a control
  TAlign align;
  Rect place;          // left, top, right, bottom, when not aligned; a size of 0 is the control's own
  std::optional<Font> font;  // none: the parent's
  int tab_order;
  Settings settings;
};

Rect At(int left, int top, int width = 0, int height = 0) { return {left, top, left + width, top + height}; }

const std::vector<ComponentDesign>& Design() {
  static const std::vector<ComponentDesign> design = {
      // name, parent, align, place, font, tab order, settings
      {"ImageList1", nullptr, alNone, {}, std::nullopt, kNoTabStop,
       ImageListDesign{32, 32, {&kTabAboutBmp, &kTabScheduleBmp}}},
      {"PageControl1", "Form1", alClient, {}, std::nullopt, 0,
       PageControlDesign{{5, 5, 5, 5}, tsFlatButtons, true, "ImageList1", "TabSheet1"}},
      {"TabSheet1", "PageControl1", alClient, {}, std::nullopt, kNoTabStop, TabSheetDesign{"Time restrictions", 1}},
      {"TabSheet3", "PageControl1", alClient, {}, std::nullopt, kNoTabStop, TabSheetDesign{"About", 0}},

      {"Image1", "TabSheet1", alClient, {}, std::nullopt, kNoTabStop,
       ImageDesign{true, true, true, nullptr}},
      {"Label1", "TabSheet1", alNone, At(14, 74), Tahoma(-16, kBold), kNoTabStop, LabelDesign{"User"}},
      {"ComboBox1", "TabSheet1", alNone, At(86, 71, 350, 27), Tahoma(-16), 0,
       ComboBoxDesign{csDropDownList, 19, "ComboBox1Change"}},
      {"BitBtnSave", "TabSheet1", alNone, At(535, 66, 163, 42), std::nullopt, 1,
       ButtonDesign{"Save user settings", &kGlyphSaveBmp, true, "BitBtnSaveClick"}},
      {"BitBtnRemove", "TabSheet1", alNone, At(743, 66, 163, 42), std::nullopt, 2,
       ButtonDesign{"Remove user settings", &kGlyphRemoveBmp, false, "BitBtnRemoveClick"}},
      {"Label2", "TabSheet1", alNone, At(14, 175), Tahoma(-13, kBold), kNoTabStop, LabelDesign{"Hour"}},
      {"Label3", "TabSheet1", alNone, At(14, 194), Tahoma(-13), kNoTabStop, LabelDesign{"Monday"}},
      {"Label4", "TabSheet1", alNone, At(14, 213), Tahoma(-13), kNoTabStop, LabelDesign{"Tuesday"}},
      {"Label5", "TabSheet1", alNone, At(14, 232), Tahoma(-13), kNoTabStop, LabelDesign{"Wednesday"}},
      {"Label6", "TabSheet1", alNone, At(14, 251), Tahoma(-13), kNoTabStop, LabelDesign{"Thursday"}},
      {"Label7", "TabSheet1", alNone, At(14, 270), Tahoma(-13), kNoTabStop, LabelDesign{"Friday"}},
      {"Label8", "TabSheet1", alNone, At(14, 289), Tahoma(-13), kNoTabStop, LabelDesign{"Saturday"}},
      {"Label9", "TabSheet1", alNone, At(14, 308), Tahoma(-13), kNoTabStop, LabelDesign{"Sunday"}},
      {"StringGrid1", "TabSheet1", alNone, At(86, 175, 820, 156), std::nullopt, 3,
       GridDesign{"StringGrid1DrawCell", "StringGrid1Exit", "StringGrid1SelectCells"}},
      {"Shape2", "TabSheet1", alNone, At(86, 352, 16, 16), std::nullopt, kNoTabStop,
       ShapeDesign{stRectangle, clRed, clRed}},
      {"Label14", "TabSheet1", alNone, At(128, 355), std::nullopt, kNoTabStop,
       LabelDesign{"User can't log at this time"}},
      {"Shape1", "TabSheet1", alNone, At(478, 354, 16, 16), std::nullopt, kNoTabStop,
       ShapeDesign{stRectangle, clWhite, clBlack}},
      {"Label13", "TabSheet1", alNone, At(520, 355), std::nullopt, kNoTabStop,
       LabelDesign{"User is allowed to login at this time"}},
      {"Memo1", "TabSheet1", alNone, At(86, 417, 820, 56), Tahoma(-12), 4,
       MemoDesign{bsNone,
                  true,
                  {"", "Each column represents 30 minutes of a day.",
                   "If you click ones on cell, cell color will be changed to oposite color. You can select "
                   "multiple cells while holding left mouse button."}}},

      {"Image3", "TabSheet3", alClient, {}, std::nullopt, kNoTabStop,
       ImageDesign{false, false, false, nullptr}},
      {"LabelAppCopyright", "TabSheet3", alNone, At(24, 495), Tahoma(-16, kBold), kNoTabStop,
       LabelDesign{TAVORIN_MAKER_NOTICE}},
      {"Image4", "TabSheet3", alNone, At(24, 63, 115, 75), std::nullopt, kNoTabStop,
       ImageDesign{true, false, false, &kLogoJpeg}},
      {"LabelAppWebPage", "TabSheet3", alNone, At(168, 154), Tahoma(-13, false, kUnderline), kNoTabStop,
       LabelDesign{"Click to open " TAVORIN_MAKER_NAME " webpage", "LabelAppWebPageClick",
                   "LabelAppWebPageMouseEnter", "LabelAppWebPageMouseLeave"}},
      {"LabelAppVersion", "TabSheet3", alNone, At(168, 102), Tahoma(-16), kNoTabStop,
       LabelDesign{.caption = "Version: 1", .transparent = std::nullopt}},
      {"LabelAppName", "TabSheet3", alNone, At(168, 63), Tahoma(-27), kNoTabStop,
       LabelDesign{.caption = "Tavorin", .transparent = std::nullopt}},
  };
  return design;
}

using NotifyHandler = void (TForm1::*)(Component&);

// The handlers that the design names, by name.
NotifyEvent Bind(TForm1& form, const char* name) {
  static const std::pair<const char*, NotifyHandler> kHandlers[] = {
      {"FormShow", &TForm1::FormShow},
      {"ComboBox1Change", &TForm1::ComboBox1Change},
      {"BitBtnSaveClick", &TForm1::BitBtnSaveClick},
      {"BitBtnRemoveClick", &TForm1::BitBtnRemoveClick},
      {"StringGrid1Exit", &TForm1::StringGrid1Exit},
      {"LabelAppWebPageClick", &TForm1::LabelAppWebPageClick},
      {"LabelAppWebPageMouseEnter", &TForm1::LabelAppWebPageMouseEnter},
      {"LabelAppWebPageMouseLeave", &TForm1::LabelAppWebPageMouseLeave},
  };
  if (name == nullptr) return nullptr;
  for (const auto& [handler_name, handler] : kHandlers) {
    if (std::string(handler_name) == name) {
      return [&form, handler](Component& Sender) { (form.*handler)(Sender); };
    }
  }
  throw std::logic_error(std::string("No handler ") + name);
}

StringGrid::DrawCellEvent BindDrawCell(TForm1& form, const char* name) {
  if (std::string(name) != "StringGrid1DrawCell") throw std::logic_error(std::string("No handler ") + name);
  return [&form](Component& Sender, int32_t ACol, int32_t ARow, const Rect& Rect, TGridDrawState State) {
    form.StringGrid1DrawCell(Sender, ACol, ARow, Rect, State);
  };
}

StringGrid::SelectCellsEvent BindSelectCells(TForm1& form, const char* name) {
  if (std::string(name) != "StringGrid1SelectCells") throw std::logic_error(std::string("No handler ") + name);
  return [&form](Component& Sender, const std::vector<GridCoord>& cells) { form.StringGrid1SelectCells(Sender, cells); };
}

template <typename T>
T& Named(TForm1& form, const char* name) {
  if (std::string(name) == "Form1") {
    if (auto* self = dynamic_cast<T*>(static_cast<Component*>(&form))) return *self;
  } else if (auto* found = dynamic_cast<T*>(form.FindComponent(name))) {
    return *found;
  }
  throw std::logic_error(std::string("No component ") + name);
}

// Applies one row's own settings to its component.
struct Apply {
  TForm1& form;
  Component& component;

  template <typename T>
  T& As() {
    if (auto* typed = dynamic_cast<T*>(&component)) return *typed;
    throw std::logic_error("Component " + component.Name() + " is of another kind");
  }

  void operator()(const PageControlDesign& d) {
    auto& pages = As<PageControl>();
    pages.SetAlignWithMargins(true);
    pages.SetMargins(d.margins);
    pages.SetStyle(d.style);
    pages.SetHotTrack(d.hot_track);
    pages.SetImages(&Named<ImageList>(form, d.images));
  }
  void operator()(const TabSheetDesign& d) {
    auto& sheet = As<TabSheet>();
    sheet.SetCaption(d.caption);
    sheet.SetImageIndex(d.image_index);
  }
  void operator()(const ImageListDesign& d) {
    auto& images = As<ImageList>();
    images.SetSize(d.width, d.height);
    for (const StoredBytes* image : d.images) images.Add(DecodeStoredBitmap(image->data, image->size));
  }
  void operator()(const ImageDesign& d) {
    auto& image = As<Image>();
    image.SetAutoSize(d.auto_size);
    image.SetCenter(d.center);
    image.SetTransparent(d.transparent);
    if (d.jpeg != nullptr) image.Picture().LoadJpeg(d.jpeg->data, d.jpeg->size);
  }
  void operator()(const LabelDesign& d) {
    auto& label = As<Label>();
    label.SetCaption(d.caption);
    if (d.transparent) label.SetTransparent(*d.transparent);
    label.OnClick = Bind(form, d.on_click);
    label.OnMouseEnter = Bind(form, d.on_mouse_enter);
    label.OnMouseLeave = Bind(form, d.on_mouse_leave);
  }
  void operator()(const ComboBoxDesign& d) {
    auto& combo = As<ComboBox>();
    combo.SetStyle(d.style);
    combo.SetItemHeight(d.item_height);
    combo.OnChange = Bind(form, d.on_change);
  }
  void operator()(const ButtonDesign& d) {
    auto& button = As<BitmapButton>();
    button.SetCaption(d.caption);
    button.SetGlyph(DecodeStoredBitmap(d.glyph->data, d.glyph->size));
    button.SetDefault(d.is_default);
    button.OnClick = Bind(form, d.on_click);
  }
  void operator()(const GridDesign& d) {
    auto& grid = As<StringGrid>();
    grid.OnDrawCell = BindDrawCell(form, d.on_draw_cell);
    grid.OnExit = Bind(form, d.on_exit);
    grid.OnSelectCells = BindSelectCells(form, d.on_select_cells);
  }
  void operator()(const ShapeDesign& d) {
    auto& shape = As<Shape>();
    shape.SetShape(d.shape);
    shape.SetBrushColor(d.brush);
    shape.SetPenColor(d.pen);
  }
  void operator()(const MemoDesign& d) {
    auto& memo = As<Memo>();
    memo.SetBorderStyle(d.border);
    memo.SetReadOnly(d.read_only);
    for (const char* line : d.lines) memo.Lines().Add(line);
  }
};

}  // namespace

void TForm1::LoadDesign() {
  SetCaption("Brelmik - Tavorin");
  SetClientSize(928, 584);
  SetColor(clWhite);
  SetFont(Tahoma(-11));
  SetPosition(poScreenCenter);
  SetScreenSnap(true);
  SetIconResource(TAVORIN_ICON_PROGRAM);
  OnShow = Bind(*this, "FormShow");

  for (const ComponentDesign& row : Design()) {
    Component* component = FindComponent(row.name);
    if (component == nullptr) throw std::logic_error(std::string("No component ") + row.name);
    if (auto* control = dynamic_cast<Control*>(component)) {
      if (auto* sheet = dynamic_cast<TabSheet*>(control)) {
        sheet->SetPageControl(&Named<PageControl>(*this, row.parent));
      } else {
        control->SetParent(&Named<WinControl>(*this, row.parent));
      }
      if (row.align == alNone) control->SetBounds(row.place.left, row.place.top, row.place.Width(), row.place.Height());
      control->SetAlign(row.align);
      if (row.font) control->SetFont(*row.font);
      if (auto* windowed = dynamic_cast<WinControl*>(control); windowed != nullptr && row.tab_order != kNoTabStop) {
        windowed->SetTabOrder(row.tab_order);
      }
    }
    std::visit(Apply{*this, *component}, row.settings);
  }
  for (const ComponentDesign& row : Design()) {
    if (const auto* pages = std::get_if<PageControlDesign>(&row.settings)) {
      Named<PageControl>(*this, row.name).SetActivePage(&Named<TabSheet>(*this, pages->active_page));
    }
  }
}

}  // namespace tavorin
