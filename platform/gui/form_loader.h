#pragma once
// The form loader: builds a designed form from its table. A row names its component and the
// control's parent by their members and binds the form's handlers by member pointer, so a
// misspelt component or handler, settings of another kind, a handler of another signature or
// a page on anything but a page control fails the build, not the start.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/gui/bitmap.h"
#include "platform/gui/bitmap_button.h"
#include "platform/gui/combo_box.h"
#include "platform/gui/form.h"
#include "platform/gui/grid_types.h"
#include "platform/gui/image.h"
#include "platform/gui/image_list.h"
#include "platform/gui/label.h"
#include "platform/gui/memo.h"
#include "platform/gui/page_control.h"
#include "platform/gui/shape.h"
#include "platform/gui/string_grid.h"

namespace tavorin {

/// The tab order of a row that sets none.
inline constexpr int kNoTabStop = -1;

/// Makes a picture stored with the program, when its row is applied.
using BitmapSource = std::function<Bitmap()>;

// The settings of the kinds whose rows bind no handler.
struct PageControlDesign {
  Margins margins;  // kept with AlignWithMargins
  TTabStyle style;
  bool hot_track;
  ImageList* images;
  TabSheet* active_page;  // chosen once every row is applied
};
struct TabSheetDesign {
  const char* caption;
  int image_index;
};
struct ImageListDesign {
  int width, height;
  std::vector<BitmapSource> images;
};
struct ImageDesign {
  bool auto_size, center, transparent;
  const uint8_t* jpeg = nullptr;  // the picture it is designed with; nullptr: none
  size_t jpeg_size = 0;
};
struct ShapeDesign {
  TColor brush, pen;
};
struct MemoDesign {
  TBorderStyle border;
  bool read_only;
  std::vector<const char*> lines;
};

/// Puts `control` on `parent`; unless aligned it takes `place` (a size of 0 is its own),
/// then the alignment and, when given, a font of its own.
void PlaceControl(Control& control, WinControl& parent, TAlign align, const Rect& place,
                  const std::optional<Font>& font, int tab_order);
/// The same for a windowed control, which also takes its tab order unless it is kNoTabStop.
void PlaceControl(WinControl& control, WinControl& parent, TAlign align, const Rect& place,
                  const std::optional<Font>& font, int tab_order);
/// Makes `page` the last page of `pages`, then as above.
void PlaceControl(TabSheet& page, PageControl& pages, TAlign align, const Rect& place,
                  const std::optional<Font>& font, int tab_order);
/// A page lies only on a page control.
void PlaceControl(TabSheet& page, WinControl& parent, TAlign align, const Rect& place,
                  const std::optional<Font>& font, int tab_order) = delete;

/// Each applies a row's own settings to the component of its kind; the active page waits
/// for FormLoader.
void ApplyDesign(PageControl& pages, const PageControlDesign& design);
void ApplyDesign(TabSheet& page, const TabSheetDesign& design);
void ApplyDesign(ImageList& images, const ImageListDesign& design);
void ApplyDesign(Image& image, const ImageDesign& design);
void ApplyDesign(Shape& shape, const ShapeDesign& design);
void ApplyDesign(Memo& memo, const MemoDesign& design);

/// Loads the design of a form of class TForm: its own settings, then the rows in order.
template <typename TForm>
class FormLoader {
 public:
  using NotifyHandler = void (TForm::*)(Component& Sender);
  using DrawCellHandler = void (TForm::*)(Component& Sender, int32_t ACol, int32_t ARow, const Rect& Rect,
                                          TGridDrawState State);
  using SelectCellsHandler = void (TForm::*)(Component& Sender, const std::vector<GridCoord>& cells);

  // The settings of the kinds that bind the form's handlers; nullptr binds none.
  struct FormDesign {
    std::string caption;
    int client_width, client_height;
    TColor color;
    Font font;
    TPosition position;
    bool screen_snap;
    int icon_resource;
    NotifyHandler on_show;
  };
  struct LabelDesign {
    std::string caption;
    NotifyHandler on_click = nullptr;
    NotifyHandler on_mouse_enter = nullptr;
    NotifyHandler on_mouse_leave = nullptr;
    std::optional<bool> transparent = true;  // none: the library's default, by the system's look
  };
  struct ComboBoxDesign {
    TComboBoxStyle style;
    int item_height;
    NotifyHandler on_change;
  };
  struct ButtonDesign {
    std::string caption;
    BitmapSource glyph;
    bool is_default;
    NotifyHandler on_click;
  };
  struct GridDesign {
    int32_t col_count, row_count, fixed_cols;  // the fixed rows keep the library's one
    int32_t default_col_width, default_row_height;
    DrawCellHandler on_draw_cell;
    NotifyHandler on_exit;
    SelectCellsHandler on_select_cells;
  };

  /// One component of the design and the settings of its kind.
  class Row {
   public:
    /// A control: its parent, alignment, place, font (none: the parent's) and tab order.
    template <typename T, typename Parent, typename Settings>
    Row(T& control, Parent& parent, TAlign align, Rect place, std::optional<Font> font, int tab_order,
        Settings settings)
        : apply_([&control, &parent, align, place, font = std::move(font), tab_order,
                  settings = std::move(settings)](FormLoader& loader) {
            PlaceControl(control, parent, align, place, font, tab_order);
            loader.Apply(control, settings);
          }) {}
    /// A component that is no control.
    template <typename T, typename Settings>
    Row(T& component, Settings settings)
        : apply_([&component, settings = std::move(settings)](FormLoader& loader) {
            loader.Apply(component, settings);
          }) {}

   private:
    friend class FormLoader;
    std::function<void(FormLoader&)> apply_;
  };

  /// Loads into `form`, whose members the rows name.
  explicit FormLoader(TForm& form) : form_(form) {}

  /// Applies the form's own settings and then each row, back to front as the controls of one
  /// parent lie over those before them; the page controls choose their pages last.
  void Load(const FormDesign& design, std::initializer_list<Row> rows) {
    form_.SetCaption(design.caption);
    form_.SetClientSize(design.client_width, design.client_height);
    form_.SetColor(design.color);
    form_.SetFont(design.font);
    form_.SetPosition(design.position);
    form_.SetScreenSnap(design.screen_snap);
    form_.SetIconResource(design.icon_resource);
    form_.OnShow = Bind(design.on_show);
    for (const Row& row : rows) row.apply_(*this);
    for (const auto& [pages, page] : active_pages_) pages->SetActivePage(page);
  }

 private:
  template <typename... Args>
  std::function<void(Args...)> Bind(void (TForm::*handler)(Args...)) {
    if (handler == nullptr) return nullptr;
    return [&form = form_, handler](Args... args) { (form.*handler)(std::forward<Args>(args)...); };
  }

  void Apply(Label& label, const LabelDesign& design) {
    label.SetCaption(design.caption);
    label.OnClick = Bind(design.on_click);
    label.OnMouseEnter = Bind(design.on_mouse_enter);
    label.OnMouseLeave = Bind(design.on_mouse_leave);
    if (design.transparent) label.SetTransparent(*design.transparent);
  }
  void Apply(ComboBox& combo, const ComboBoxDesign& design) {
    combo.SetStyle(design.style);
    combo.SetItemHeight(design.item_height);
    combo.OnChange = Bind(design.on_change);
  }
  void Apply(BitmapButton& button, const ButtonDesign& design) {
    button.SetCaption(design.caption);
    button.SetGlyph(design.glyph());
    button.SetDefault(design.is_default);
    button.OnClick = Bind(design.on_click);
  }
  void Apply(StringGrid& grid, const GridDesign& design) {
    grid.SetColCount(design.col_count);
    grid.SetRowCount(design.row_count);
    grid.SetFixedCols(design.fixed_cols);
    grid.SetDefaultColWidth(design.default_col_width);
    grid.SetDefaultRowHeight(design.default_row_height);
    grid.OnDrawCell = Bind(design.on_draw_cell);
    grid.OnExit = Bind(design.on_exit);
    grid.OnSelectCells = Bind(design.on_select_cells);
  }
  void Apply(PageControl& pages, const PageControlDesign& design) {
    ApplyDesign(pages, design);
    active_pages_.emplace_back(&pages, design.active_page);
  }
  template <typename T, typename Settings>
  void Apply(T& component, const Settings& design) {
    ApplyDesign(component, design);
  }

  TForm& form_;
  std::vector<std::pair<PageControl*, TabSheet*>> active_pages_;
};

}  // namespace tavorin
