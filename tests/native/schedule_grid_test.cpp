#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/editor_support/fake_editor.h"
#include "tests/native/grid_pixel_canvas.h"
#include "tests/native/grid_test_shape.h"

namespace tavorin::test {
namespace {

const std::string kAllowed(48, '0');
const std::string kForbidden(48, '1');
const std::string kStripes = [] {
  std::string text;
  for (int i = 0; i < 48; ++i) text += i % 3 == 0 ? '1' : '0';
  return text;
}();

/// The window with its grid where the designed form puts it, and the combo box to take the focus.
class ScheduleGridTest : public EditorTest {
 protected:
  ScheduleGridTest() {
    form.StringGrid1.SetParent(&form);
    form.StringGrid1.SetBounds(86, 175, 820, 156);
    form.ComboBox1.SetParent(&form);
    form.ComboBox1.SetTabStop(true);
    form.ComboBox1.SetFocus();
  }

  Point Centre(int32_t col, int32_t row) const {
    const Rect rect = form.StringGrid1.CellRect(col, row);
    return {(rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2};
  }
  void Click(int32_t col, int32_t row, bool shift = false) {
    form.StringGrid1.MouseDown(Centre(col, row), shift, false);
    form.StringGrid1.MouseUp(Centre(col, row));
  }
  void RepaintAll() {
    form.StringGrid1.PaintArea(canvas, {0, 0, 816, 152}, [](const Rect&) { return true; });
  }
  /// Row `row` of the grid's texts: 'X' for "X", '.' for "", '?' for anything else.
  std::string Texts(int32_t row) const {
    std::string line;
    for (int32_t col = 0; col < 48; ++col) {
      const std::string& text = form.StringGrid1.Cell(col, row);
      line += text == "X" ? 'X' : text.empty() ? '.' : '?';
    }
    return line;
  }
  static std::string AsTexts(const std::string& row) {
    std::string line;
    for (char c : row) line += c == '0' ? '.' : 'X';
    return line;
  }

  GridPixelCanvas canvas{816, 152};
};

TEST_F(ScheduleGridTest, TheDesignedGridHasAColumnPerHalfHourAndARowPerDayUnderOneHeaderRow) {
  const StringGrid& grid = form.StringGrid1;
  EXPECT_EQ(ShapeOf(grid), kScheduleShape);
  // 48 columns and 8 rows of cells, each with its line, fill the grid inside its 2-pixel edge.
  EXPECT_EQ(grid.CellRect(47, 7), (Rect{799, 133, 815, 151}));
  EXPECT_EQ(grid.Width() - 4, 816);
  EXPECT_EQ(grid.Height() - 4, 152);
}

TEST_F(ScheduleGridTest, OperationsOnScheduleAndCells) {
  struct Case {
    const char* operation;
    void (TForm1::*run)();
    std::vector<std::string> rows;   // Schedule afterwards, rows 0 to 7
    std::vector<std::string> texts;  // the cells' texts afterwards, rows 1 to 7
    bool parked;
  };
  const std::vector<std::string> before = {kStripes, kForbidden, kStripes, kAllowed, kForbidden,
                                           kStripes, kAllowed,   kForbidden};
  const std::string unset(48, '?');  // the texts set before each operation
  const Case cases[] = {
      {"ResetScheduleData", &TForm1::ResetScheduleData, std::vector<std::string>(8, kAllowed),
       std::vector<std::string>(7, unset), false},
      {"ClearScheduleGrid", &TForm1::ClearScheduleGrid,
       {kStripes, kAllowed, kAllowed, kAllowed, kAllowed, kAllowed, kAllowed, kAllowed},
       std::vector<std::string>(7, std::string(48, '.')), true},
      {"ShowSchedule", &TForm1::ShowSchedule, before,
       {AsTexts(kForbidden), AsTexts(kStripes), AsTexts(kAllowed), AsTexts(kForbidden), AsTexts(kStripes),
        AsTexts(kAllowed), AsTexts(kForbidden)},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation);
    for (int32_t col = 0; col < 48; ++col)
      for (int32_t row = 1; row < 8; ++row) form.StringGrid1.SetCell(col, row, "old");
    form.StringGrid1.SetSelection({3, 2, 5, 4});
    FillSchedule(form.Schedule, before);

    (form.*c.run)();
    for (int row = 0; row < 8; ++row) EXPECT_EQ(RowText(form.Schedule, row), c.rows[row]) << "row " << row;
    for (int row = 1; row < 8; ++row) EXPECT_EQ(Texts(row), c.texts[row - 1]) << "row " << row;
    EXPECT_EQ(form.StringGrid1.Selection(), (c.parked ? TGridRect{0, 0, 0, 0} : TGridRect{3, 2, 5, 4}));
  }
}

TEST_F(ScheduleGridTest, PaintsTheHeaderAndTheDataCellsAndFlipsNothing) {
  form.StringGrid1.SetFocus();
  form.StringGrid1.SetSelection({10, 1, 20, 7});  // selected cells, painted selected below
  FillSchedule(form.Schedule, {kForbidden, kStripes, kAllowed, kForbidden, kStripes, kAllowed, kStripes, kForbidden});
  form.ShowSchedule();
  const WeeklySchedule shown = form.Schedule;

  RepaintAll();
  EXPECT_EQ(form.Schedule, shown);
  for (int32_t col = 0; col < 48; ++col) {
    // The header row's flags (all 1 here) never colour it.
    EXPECT_EQ(canvas.Pixel(Centre(col, 0).X, Centre(col, 0).Y), clBtnFace) << col;
    for (int32_t row = 1; row < 8; ++row) {
      EXPECT_EQ(canvas.Pixel(Centre(col, row).X, Centre(col, row).Y), shown[col][row] != 0 ? clRed : clWhite)
          << col << "," << row;
    }
  }
  std::vector<std::string> numbers;
  for (const GridPixelCanvas::Text& text : canvas.Texts()) {
    numbers.push_back(text.text);
    const int32_t col = 2 * static_cast<int32_t>(numbers.size() - 1);
    EXPECT_EQ(text.rect, form.StringGrid1.CellRect(col, 0)) << text.text;
    EXPECT_EQ(text.alignment, TextAlignment::kCenter);
  }
  std::vector<std::string> hours;
  for (int hour = 0; hour < 24; ++hour) hours.push_back(std::to_string(hour));
  EXPECT_EQ(numbers, hours);  // "0" over column 0, "12" over 24, "23" over 46, none over odd columns
}

TEST_F(ScheduleGridTest, TheCellsThatTheUserBringsIntoTheSelectionFlip) {
  form.ClearScheduleGrid();
  form.ShowSchedule();
  Click(2, 1);
  EXPECT_EQ(form.Schedule[2][1], 1);
  Click(2, 1);  // a second single click flips it back
  EXPECT_EQ(form.Schedule[2][1], 0);
  form.ComboBox1.SetFocus();  // Tab away: parked, nothing flips
  EXPECT_EQ(form.StringGrid1.Selection(), (TGridRect{0, 0, 0, 0}));
  RepaintAll();
  EXPECT_EQ(form.Schedule, WeeklySchedule{});

  Click(3, 2, true);  // Shift from the parked cell: columns 0 to 3 of rows 1 and 2
  std::string two = "1111" + std::string(44, '0');
  EXPECT_EQ(RowText(form.Schedule, 1), two);
  EXPECT_EQ(RowText(form.Schedule, 2), two);
  EXPECT_EQ(RowText(form.Schedule, 3), kAllowed);

  // Choosing another account: cleared and parked before it is refilled, so nothing flips.
  form.ComboBox1.SetFocus();
  form.ClearScheduleGrid();
  FillSchedule(form.Schedule, {kAllowed, kStripes, kStripes, kStripes, kStripes, kStripes, kStripes, kStripes});
  const WeeklySchedule loaded = form.Schedule;
  form.ShowSchedule();
  form.StringGrid1.PaintInvalidCells(canvas);
  EXPECT_EQ(form.Schedule, loaded);
}

TEST_F(ScheduleGridTest, TheFlipRule) {
  struct Case {
    int32_t before;
    int32_t after;
  };
  for (Case c : {Case{0, 1}, Case{1, 0}, Case{5, 1}, Case{-1, 1}}) {
    form.Schedule[7][3] = c.before;
    form.StringGrid1SelectCells(form.StringGrid1, {{7, 3}});
    EXPECT_EQ(form.Schedule[7][3], c.after) << c.before;
  }
  const WeeklySchedule before = form.Schedule;
  form.StringGrid1SelectCells(form.StringGrid1, {{48, 1}, {-1, 1}, {0, 8}, {0, -1}});  // outside: passed over
  EXPECT_EQ(form.Schedule, before);
}

}  // namespace
}  // namespace tavorin::test
