// A form with the string grid of the editor's shape and a button, for the grid's window tests.
// The grid's handlers work as the editor's do: the reported cells flip their flags, an exit
// parks the selection on the header cell (0, 0), and the draw handler paints a set flag red, a
// clear one white and the header in the button face with the hour over every even column.
// Each report and exit is written to a log file, one a line, and so is a click on the label
// "Mark", which changes nothing else: a test clicks it after its input to learn when all
// that input is handled.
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
#include "platform/gui/string_grid.h"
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
    grid_->SetBounds(10, 10, 820, 156);
    grid_->SetColCount(48);
    grid_->SetRowCount(8);
    grid_->SetFixedCols(0);
    grid_->SetDefaultColWidth(16);
    grid_->SetDefaultRowHeight(18);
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
        if (col % 2 == 0) canvas.TextRect(rect, std::to_string(col / 2), TextAlignment::kCenter);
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
      const Rect& place = mark_->BoundsRect();
      Log("mark at " + std::to_string(place.Left) + " " + std::to_string(place.Top) + " " +
          std::to_string(place.Width()) + " " + std::to_string(place.Height()));
    };
  }

 private:
  StringGrid* grid_ = nullptr;
  Label* mark_ = nullptr;
  std::array<std::array<int32_t, 8>, 48> flags_{};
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
