/*
 * Drives the schedule editor's grid on a fake window. It checks the grid's layout and what the
 * reset, clear and show operations leave in Schedule, in the cell texts and in the selection. It
 * also checks how painting colours cells and which cell selections flip a flag. The fixture clicks
 * cell centres through MouseDown and MouseUp and paints the whole client area onto a
 * GridPixelCanvas, so tests read back pixels and drawn texts. Schedule is indexed [column][row],
 * with row 0 the header row and rows 1 to kScheduleRows - 1 the days.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/schedule_store.h"
#include "platform/gui/grid_geometry.h"
#include "tests/editor_support/fake_editor.h"
#include "tests/native/grid_pixel_canvas.h"
#include "tests/native/grid_test_shape.h"

namespace tavorin::test {
namespace {

constexpr int32_t kCols = store::kSlotsPerDay;
const std::string kAllowed(kCols, '0');
const std::string kForbidden(kCols, '1');
// Puts '1' at every third column, starting at column 0, so a striped row differs from both the
// all-allowed and the all-forbidden rows.
const std::string kStripes = [] {
  std::string text;
  for (int i = 0; i < kCols; ++i) text += i % 3 == 0 ? '1' : '0';
  return text;
}();

/// The window as designed, the focus on the combo box.
class ScheduleGridTest : public EditorTest {
 protected:
  ScheduleGridTest() { form.ComboBox1.SetFocus(); }

  /// The grid's client area: its place less the edge.
  Rect Client() const {
    const StringGrid& grid = form.StringGrid1;
    // Both edges of each side are taken off. The origin is 0,0 because cell rectangles are
    // measured in client coordinates, as the layout test checks.
    return {0, 0, grid.Width() - 2 * GridGeometry::kBorderWidth, grid.Height() - 2 * GridGeometry::kBorderWidth};
  }

  Point Centre(int32_t col, int32_t row) const {
    const Rect rect = form.StringGrid1.CellRect(col, row);
    // Integer halving keeps the point inside the cell, away from the grid lines on either side.
    return {(rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2};
  }
  void Click(int32_t col, int32_t row, bool shift = false) {
    // A press and release at one point make a single-cell click. With shift the selection extends
    // from where it was, as the Shift case below relies on.
    form.StringGrid1.MouseDown(Centre(col, row), shift, false);
    form.StringGrid1.MouseUp(Centre(col, row));
  }
  void RepaintAll() {
    // The predicate accepts every rectangle, so every cell is painted, not only invalidated ones.
    form.StringGrid1.PaintArea(canvas, Client(), [](const Rect&) { return true; });
  }
  /// Row `row` of the grid's texts: 'X' for "X", '.' for "", '?' for anything else.
  std::string Texts(int32_t row) const {
    std::string line;
    for (int32_t col = 0; col < kCols; ++col) {
      const std::string& text = form.StringGrid1.Cell(col, row);
      line += text == "X" ? 'X' : text.empty() ? '.' : '?';
    }
    return line;
  }
  static std::string AsTexts(const std::string& row) {
    std::string line;
    // Any flag other than '0' shows as 'X', matching the "X" that ShowSchedule writes for a
    // nonzero flag.
    for (char c : row) line += c == '0' ? '.' : 'X';
    return line;
  }

  // Sized to the client area, so every cell centre falls on the canvas.
  GridPixelCanvas canvas{Client().Right, Client().Bottom};
};

TEST_F(ScheduleGridTest, TheDesignedGridHasAColumnPerHalfHourAndARowPerDayUnderOneHeaderRow) {
  const StringGrid& grid = form.StringGrid1;
  EXPECT_EQ(ShapeOf(grid), (GridShape{.ColCount = store::kSlotsPerDay,
                                      .RowCount = 1 + store::kDaysPerWeek,
                                      .FixedCols = 0,
                                      .FixedRows = 1,
                                      .DefaultColWidth = 16,
                                      .DefaultRowHeight = 18}));
  // The cells, each with the line after it, fill the grid's place inside its edge.
  const Rect last = grid.CellRect(grid.ColCount() - 1, grid.RowCount() - 1);
  // A kGridLineWidth line follows each cell, the last one included, so no slack is left at the
  // right or bottom.
  EXPECT_EQ(last.Right + GridGeometry::kGridLineWidth, Client().Right);
  EXPECT_EQ(last.Bottom + GridGeometry::kGridLineWidth, Client().Bottom);
}

TEST_F(ScheduleGridTest, OperationsOnScheduleAndCells) {
  struct Case {
    const char* operation;
    // The operation as a TForm1 member-function pointer, called on the fixture's form for each
    // case.
    void (TForm1::*run)();
    std::vector<std::string> rows;   // Schedule afterwards, every row
    std::vector<std::string> texts;  // the cells' texts afterwards, the rows under the header
    bool parked;
  };
  // Eight rows, the header row and then the seven days, indexed like Schedule.
  const std::vector<std::string> before = {kStripes, kForbidden, kStripes, kAllowed, kForbidden,
                                           kStripes, kAllowed,   kForbidden};
  // Cells hold "old" before each operation, which Texts shows as '?', so a row the operation
  // leaves alone reads as unset.
  const std::string unset(kCols, '?');  // the texts set before each operation
  // Reset sets every flag to allowed and touches neither texts nor selection. Clear allows rows 1
  // on but keeps row 0 striped, empties the texts and parks the selection at 0,0. Show changes no
  // flag and writes "X" for each nonzero day flag.
  const Case cases[] = {
      {"ResetScheduleData", &TForm1::ResetScheduleData, std::vector<std::string>(kScheduleRows, kAllowed),
       std::vector<std::string>(kScheduleRows - 1, unset), false},
      {"ClearScheduleGrid", &TForm1::ClearScheduleGrid,
       {kStripes, kAllowed, kAllowed, kAllowed, kAllowed, kAllowed, kAllowed, kAllowed},
       std::vector<std::string>(kScheduleRows - 1, std::string(kCols, '.')), true},
      {"ShowSchedule", &TForm1::ShowSchedule, before,
       {AsTexts(kForbidden), AsTexts(kStripes), AsTexts(kAllowed), AsTexts(kForbidden), AsTexts(kStripes),
        AsTexts(kAllowed), AsTexts(kForbidden)},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation);
    for (int32_t col = 0; col < kCols; ++col)
      for (int32_t row = 1; row < kScheduleRows; ++row) form.StringGrid1.SetCell(col, row, "old");
    // A selection away from the origin, so parking at {0,0,0,0} can be told apart from leaving it
    // alone.
    form.StringGrid1.SetSelection({3, 2, 5, 4});
    FillSchedule(form.Schedule, before);

    (form.*c.run)();
    for (int row = 0; row < kScheduleRows; ++row) EXPECT_EQ(RowText(form.Schedule, row), c.rows[row]) << "row " << row;
    for (int row = 1; row < kScheduleRows; ++row) EXPECT_EQ(Texts(row), c.texts[row - 1]) << "row " << row;
    EXPECT_EQ(form.StringGrid1.Selection(), (c.parked ? TGridRect{0, 0, 0, 0} : TGridRect{3, 2, 5, 4}));
  }
}

TEST_F(ScheduleGridTest, PaintsTheHeaderAndTheDataCellsAndFlipsNothing) {
  form.StringGrid1.SetFocus();
  // Columns 10 to 20 of every day row are selected. Painting them must not count as the user
  // bringing them into the selection.
  form.StringGrid1.SetSelection({10, 1, 20, 7});  // selected cells, painted selected below
  FillSchedule(form.Schedule, {kForbidden, kStripes, kAllowed, kForbidden, kStripes, kAllowed, kStripes, kForbidden});
  form.ShowSchedule();
  const WeeklySchedule shown = form.Schedule;

  RepaintAll();
  // Painting alone must not flip any flag.
  EXPECT_EQ(form.Schedule, shown);
  for (int32_t col = 0; col < kCols; ++col) {
    // The header row's flags (all 1 here) never colour it.
    EXPECT_EQ(canvas.Pixel(Centre(col, 0).X, Centre(col, 0).Y), clBtnFace) << col;
    for (int32_t row = 1; row < kScheduleRows; ++row) {
      // Red for any nonzero flag and white for zero, whether the cell is selected or not.
      EXPECT_EQ(canvas.Pixel(Centre(col, row).X, Centre(col, row).Y), shown[col][row] != 0 ? clRed : clWhite)
          << col << "," << row;
    }
  }
  std::vector<std::string> numbers;
  for (const GridPixelCanvas::Text& text : canvas.Texts()) {
    numbers.push_back(text.text);
    // The i-th drawn text sits over column 2i. For example, the third text (index 2) is checked
    // against column 4, and the sequence check below expects it to read "2".
    const int32_t col = 2 * static_cast<int32_t>(numbers.size() - 1);
    EXPECT_EQ(text.rect, form.StringGrid1.CellRect(col, 0)) << text.text;
    EXPECT_EQ(text.alignment, TextAlignment::kCenter);
  }
  std::vector<std::string> hours;
  for (int hour = 0; hour < 24; ++hour) hours.push_back(std::to_string(hour));
  EXPECT_EQ(numbers, hours);  // "0" over column 0, "12" over 24, "23" over 46, none over odd columns
}

TEST_F(ScheduleGridTest, TheCellsThatTheUserBringsIntoTheSelectionFlip) {
  // Clear then Show gives an all-zero schedule with a parked selection, so each click below is the
  // only change.
  form.ClearScheduleGrid();
  form.ShowSchedule();
  Click(2, 1);
  EXPECT_EQ(form.Schedule[2][1], 1);
  Click(2, 1);  // a second single click flips it back
  EXPECT_EQ(form.Schedule[2][1], 0);
  form.ComboBox1.SetFocus();  // Tab away: parked, nothing flips
  EXPECT_EQ(form.StringGrid1.Selection(), (TGridRect{0, 0, 0, 0}));
  RepaintAll();
  // Schedule is all zero again, so neither the focus change nor the repaint flipped the parked
  // cell 0,0.
  EXPECT_EQ(form.Schedule, WeeklySchedule{});

  Click(3, 2, true);  // Shift from the parked cell: columns 0 to 3 of rows 1 and 2
  const std::string two = "1111" + std::string(kCols - 4, '0');
  EXPECT_EQ(RowText(form.Schedule, 1), two);
  EXPECT_EQ(RowText(form.Schedule, 2), two);
  // Row 3 lies outside the shift selection and stays allowed.
  EXPECT_EQ(RowText(form.Schedule, 3), kAllowed);

  // Choosing another account: cleared and parked before it is refilled, so nothing flips.
  form.ComboBox1.SetFocus();
  form.ClearScheduleGrid();
  FillSchedule(form.Schedule, {kAllowed, kStripes, kStripes, kStripes, kStripes, kStripes, kStripes, kStripes});
  const WeeklySchedule loaded = form.Schedule;
  form.ShowSchedule();
  // Only invalidated cells are painted here, and repainting the reloaded cells must not flip them.
  form.StringGrid1.PaintInvalidCells(canvas);
  EXPECT_EQ(form.Schedule, loaded);
}

TEST_F(ScheduleGridTest, TheFlipRule) {
  struct Case {
    int32_t before;
    int32_t after;
  };
  // Only a flag of exactly 1 becomes 0. Flags of 0, 5 and -1 all become 1.
  for (Case c : {Case{0, 1}, Case{1, 0}, Case{5, 1}, Case{-1, 1}}) {
    form.Schedule[7][3] = c.before;
    // The selection handler is called directly with one cell, without any mouse events.
    form.StringGrid1SelectCells(form.StringGrid1, {{7, 3}});
    EXPECT_EQ(form.Schedule[7][3], c.after) << c.before;
  }
  const WeeklySchedule before = form.Schedule;
  // One column past each side and one row past each side: none of them is in Schedule, so none is
  // written.
  form.StringGrid1SelectCells(form.StringGrid1, {{kCols, 1}, {-1, 1}, {0, kScheduleRows}, {0, -1}});  // outside: passed over
  EXPECT_EQ(form.Schedule, before);
}

}  // namespace
}  // namespace tavorin::test
