// A form with a string grid of the library tests' own shape (kTestGridShape: fixed columns as
// well as a fixed row, unlike the editor's) and a button, for the grid's window tests. The
// grid's handlers work as the editor's do: the reported cells flip their flags, an exit parks
// the selection on the corner cell (0, 0), and the draw handler paints a set flag red, a clear
// one white and each fixed cell in the button face, with the column's number over every even
// column of the fixed row. When the form shows it writes the grid's shape and the label's place
// to a log file, and then each report and exit, one a line, and each click on the label "Mark",
// which changes nothing else: a test clicks it after its input to learn when all that input is
// handled.
//   shape COLS ROWS FIXED_COLS FIXED_ROWS COL_WIDTH ROW_HEIGHT   (the grid's, once the form shows)
//   mark at LEFT TOP WIDTH HEIGHT   (the label's place in the form, once it shows)
//   select COL,ROW COL,ROW ...      (the cells of one OnSelectCells, column by column)
//   exit
//   mark
//   grid_test_form.exe LOG_FILE            the grid's form, "Grid test form"
//   grid_test_form.exe LOG_FILE cover      a bare form at the same place, "Grid cover"
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/gui/application.h"
#include "platform/gui/bitmap_button.h"
#include "platform/gui/form.h"
#include "platform/gui/label.h"
#include "platform/gui/grid_geometry.h"
#include "platform/gui/string_grid.h"
#include "tests/native/grid_test_shape.h"
#include "tests/wine/test_event_log.h"

namespace tavorin {
namespace {

class GridForm : public Form {
 public:
  GridForm() {
    SetCaption("Grid test form");
    SetClientSize(900, 260);

    grid_ = &Create<StringGrid>("StringGrid1");
    grid_->SetParent(this);
    grid_->SetColCount(kTestGridShape.ColCount);
    grid_->SetRowCount(kTestGridShape.RowCount);
    grid_->SetFixedCols(kTestGridShape.FixedCols);
    grid_->SetFixedRows(kTestGridShape.FixedRows);
    grid_->SetDefaultColWidth(kTestGridShape.DefaultColWidth);
    grid_->SetDefaultRowHeight(kTestGridShape.DefaultRowHeight);
    // The client area holds the whole grid and no more: no scroll bar, nothing past the cells.
    const GridGeometry whole(kTestGridShape);
    grid_->SetBounds(10, 10, whole.GridWidth() + 2 * GridGeometry::kBorderWidth,
                     whole.GridHeight() + 2 * GridGeometry::kBorderWidth);
    grid_->SetTabOrder(0);
    grid_->OnSelectCells = [this](Component&, const std::vector<GridCoord>& cells) {
      std::vector<GridCoord> sorted = cells;
      std::sort(sorted.begin(), sorted.end(),
                [](GridCoord a, GridCoord b) { return a.Col != b.Col ? a.Col < b.Col : a.Row < b.Row; });
      std::string line = "select";
      for (const GridCoord& c : sorted) {
        flags_[c.Col][c.Row] = flags_[c.Col][c.Row] == 1 ? 0 : 1;
        line += " " + std::to_string(c.Col) + "," + std::to_string(c.Row);
      }
      Log(line);
    };
    grid_->OnExit = [this](Component&) {
      Log("exit");
      grid_->SetSelection({0, 0, 0, 0});
    };
    grid_->OnDrawCell = [this](Component&, int32_t col, int32_t row, const Rect& rect, TGridDrawState state) {
      Canvas& canvas = grid_->GetCanvas();
      if (state.Contains(gdFixed)) {
        canvas.SetBrushColor(clBtnFace);
        canvas.FillRect(rect);
        if (row == 0 && col % 2 == 0) canvas.TextRect(rect, std::to_string(col), TextAlignment::kCenter);
        return;
      }
      canvas.SetBrushColor(flags_[col][row] != 0 ? clRed : clWhite);
      canvas.FillRect(rect);
    };

    auto& other = Create<BitmapButton>("Other");
    other.SetParent(this);
    other.SetBounds(10, 200, 120, 40);
    other.SetCaption("Other");
    other.SetTabOrder(1);
    other.OnClick = [](Component&) { Log("click Other"); };

    mark_ = &Create<Label>("Mark");
    mark_->SetParent(this);
    mark_->SetBounds(300, 210, 0, 0);
    mark_->SetCaption("Mark");
    mark_->OnClick = [](Component&) { Log("mark"); };
    OnShow = [this](Component&) {
      Log("shape " + std::to_string(grid_->ColCount()) + " " + std::to_string(grid_->RowCount()) + " " +
          std::to_string(grid_->FixedCols()) + " " + std::to_string(grid_->FixedRows()) + " " +
          std::to_string(grid_->DefaultColWidth()) + " " + std::to_string(grid_->DefaultRowHeight()));
      const Rect& place = mark_->BoundsRect();
      Log("mark at " + std::to_string(place.Left) + " " + std::to_string(place.Top) + " " +
          std::to_string(place.Width()) + " " + std::to_string(place.Height()));
    };
  }

 private:
  StringGrid* grid_ = nullptr;
  Label* mark_ = nullptr;
  std::array<std::array<int32_t, kTestGridShape.RowCount>, kTestGridShape.ColCount> flags_{};
};

class CoverForm : public Form {
 public:
  CoverForm() {
    SetCaption("Grid cover");
    SetClientSize(900, 260);
  }
};

}  // namespace
}  // namespace tavorin

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  if (!tavorin::OpenEventLog(argv[1], "ab")) return 2;
  const bool cover = argc > 2 && std::string(argv[2]) == "cover";
  tavorin::Application application;
  try {
    application.Initialize();
    application.SetTitle(cover ? "Grid cover app" : "Grid test app");
    if (cover) {
      tavorin::CoverForm* form = nullptr;
      application.CreateForm(form);
    } else {
      tavorin::GridForm* form = nullptr;
      application.CreateForm(form);
    }
    application.Run();
  } catch (const std::exception& e) {
    application.ShowException(e.what());
  }
  return 0;
}
