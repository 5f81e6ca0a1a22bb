#include "platform/gui/string_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/native/grid_pixel_canvas.h"
#include "tests/native/grid_test_shape.h"

namespace tavorin {
namespace {

Point Centre(int32_t col, int32_t row) { return {col * 17 + 8, row * 19 + 9}; }

/// A form with the grid of the editor's shape and one other control that can take the focus,
/// the grid's handlers bound as the editor binds them: the reported cells flip, an exit parks
/// the selection, and drawing paints red for a set flag and white for a clear one. The grid
/// starts painted.
class StringGridTest : public ::testing::Test {
 public:  // the table's steps act on the fixture
  StringGridTest() {
    grid.SetParent(&form);
    grid.SetBounds(86, 175, 820, 156);
    grid.SetColCount(kScheduleShape.ColCount);
    grid.SetRowCount(kScheduleShape.RowCount);
    grid.SetFixedCols(kScheduleShape.FixedCols);
    grid.SetDefaultColWidth(kScheduleShape.DefaultColWidth);
    grid.SetDefaultRowHeight(kScheduleShape.DefaultRowHeight);
    grid.SetTabOrder(3);
    other.SetParent(&form);
    other.SetTabStop(true);
    grid.OnSelectCells = [this](Component&, const std::vector<GridCoord>& cells) {
      for (const GridCoord& c : cells) {
        reported.push_back(c);
        flags[c.Col][c.Row] = flags[c.Col][c.Row] == 1 ? 0 : 1;
      }
    };
    grid.OnExit = [this](Component&) {
      ++exits;
      grid.SetSelection({0, 0, 0, 0});
    };
    grid.OnDrawCell = [this](Component& sender, int32_t col, int32_t row, const Rect& rect, TGridDrawState state) {
      EXPECT_EQ(&sender, &grid);
      drawn.push_back({col, row, state.Items()});
      Canvas& c = grid.GetCanvas();
      c.SetBrushColor(row == 0 ? clBtnFace : flags[col][row] != 0 ? clRed : clWhite);
      c.FillRect(rect);
    };
    other.SetFocus();
    Idle();
    drawn.clear();
  }

  struct Drawn {
    int32_t col, row;
    uint8_t state;
  };

  void Click(int32_t col, int32_t row, bool shift = false) {
    grid.MouseDown(Centre(col, row), shift, false);
    grid.MouseUp(Centre(col, row));
  }
  void DoubleClick(int32_t col, int32_t row) {
    Click(col, row);
    grid.MouseDown(Centre(col, row), false, true);
    grid.MouseUp(Centre(col, row));
  }
  /// Paints what waits to be repainted, as the window does when the message loop is idle.
  void Idle() { grid.PaintInvalidCells(canvas); }
  /// Repaints the whole grid, as after the window was covered or restored.
  void RepaintAll() {
    grid.PaintArea(canvas, {0, 0, 816, 152}, [](const Rect&) { return true; });
  }

  WinControl form;
  StringGrid grid;
  WinControl other;
  GridPixelCanvas canvas{816, 152};
  std::array<std::array<int32_t, 8>, 48> flags{};
  std::vector<GridCoord> reported;
  std::vector<Drawn> drawn;
  int exits = 0;
};

std::string Describe(std::vector<GridCoord> cells) {
  std::sort(cells.begin(), cells.end(), [](GridCoord a, GridCoord b) { return a.Col != b.Col ? a.Col < b.Col : a.Row < b.Row; });
  std::string text;
  for (const GridCoord& c : cells) text += "(" + std::to_string(c.Col) + "," + std::to_string(c.Row) + ")";
  return text.empty() ? "none" : text;
}

TEST_F(StringGridTest, UserActionsReportTheCellsThatFlipAndRepaintsReportNone) {
  using Step = std::function<void(StringGridTest&)>;
  const auto click = [](int32_t col, int32_t row) { return [=](StringGridTest& t) { t.Click(col, row); }; };
  const auto shift_click = [](int32_t col, int32_t row) { return [=](StringGridTest& t) { t.Click(col, row, true); }; };
  const auto press = [](int32_t col, int32_t row) {
    return [=](StringGridTest& t) { t.grid.MouseDown(Centre(col, row), false, false); };
  };
  const auto drag = [](int32_t col, int32_t row) { return [=](StringGridTest& t) { t.grid.MouseDrag(Centre(col, row)); }; };
  const auto release = [](int32_t col, int32_t row) { return [=](StringGridTest& t) { t.grid.MouseUp(Centre(col, row)); }; };
  const auto key = [](GridKey k, bool shift) { return [=](StringGridTest& t) { t.grid.KeyDown(k, shift); }; };
  const auto wheel = [](int delta) { return [=](StringGridTest& t) { t.grid.MouseWheel(delta); }; };
  const Step idle = [](StringGridTest& t) { t.Idle(); };
  const Step repaint_all = [](StringGridTest& t) { t.RepaintAll(); };
  const Step focus_grid = [](StringGridTest& t) { t.grid.SetFocus(); };
  const Step focus_other = [](StringGridTest& t) { t.other.SetFocus(); };
  // Another program takes the focus: the grid loses it, no control of the form gains it.
  const Step program_takes_focus = [](StringGridTest& t) { t.grid.FocusLost(); };
  const Step program_gives_back = [](StringGridTest& t) { t.grid.FocusGained(); };
  const Step double_click = [](StringGridTest& t) { t.DoubleClick(4, 4); };

  struct Row {
    const char* action;
    std::vector<Step> before;
    std::vector<Step> act;
    std::vector<GridCoord> reported;
  };
  const Row rows[] = {
      {"press on a data cell", {}, {press(5, 3)}, {{5, 3}}},
      {"a second single click on the same cell", {click(5, 3), idle}, {click(5, 3)}, {{5, 3}}},
      {"double-click", {}, {double_click}, {{4, 4}}},
      {"drag from (2,1) to (5,3)", {}, {press(2, 1), drag(5, 1), drag(5, 3), release(5, 3)},
       {{2, 1}, {3, 1}, {4, 1}, {5, 1}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {2, 3}, {3, 3}, {4, 3}, {5, 3}}},
      {"dragging back to (2,1)", {press(2, 1), drag(5, 3), idle}, {drag(2, 1), idle, release(2, 1)}, {}},
      {"shift click with the selection parked", {}, {shift_click(3, 2)}, {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {0, 2}, {1, 2}, {2, 2}, {3, 2}}},
      {"shift click from a data cell", {click(1, 1)}, {shift_click(2, 2)}, {{1, 2}, {2, 1}, {2, 2}}},
      {"press on a header cell", {click(3, 3)}, {click(3, 0)}, {}},
      {"arrow", {click(3, 3)}, {key(GridKey::kRight, false)}, {{4, 3}}},
      {"shift arrow back inside", {click(3, 3), key(GridKey::kRight, true)}, {key(GridKey::kLeft, true)}, {{3, 3}}},
      {"page down", {click(3, 3)}, {key(GridKey::kPageDown, false)}, {{3, 7}}},
      {"wheel", {click(3, 3)}, {wheel(-120)}, {{3, 4}}},
      {"wheel while another control has the focus", {click(3, 3), focus_other}, {wheel(-120)}, {}},
      {"tab to another control", {press(2, 1), drag(4, 2)}, {focus_other, idle}, {}},
      {"tab back into the grid", {click(2, 1), focus_other, idle}, {focus_grid, idle}, {}},
      {"focus lost to another program and back", {press(2, 1), drag(4, 2), idle},
       {program_takes_focus, idle, program_gives_back, idle}, {}},
      {"window covered and uncovered", {press(2, 1), drag(4, 2), idle}, {repaint_all}, {}},
      {"minimised and restored, twice", {click(6, 6), idle}, {repaint_all, repaint_all}, {}},
      {"parked selection repainted", {click(6, 6), focus_other, idle}, {repaint_all}, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.action);
    StringGridTest& t = *this;
    t.other.SetFocus();
    t.grid.SetSelection({0, 0, 0, 0});
    t.flags = {};
    for (const Step& step : row.before) step(t);
    t.Idle();
    t.reported.clear();
    for (const Step& step : row.act) step(t);
    EXPECT_EQ(Describe(t.reported), Describe(row.reported));
  }
}

TEST_F(StringGridTest, TwoSingleClicksFlipACellTwiceAndADoubleClickOnce) {
  Click(5, 3);
  Click(5, 3);
  EXPECT_EQ(flags[5][3], 0);
  DoubleClick(7, 2);
  EXPECT_EQ(flags[7][2], 1);
}

TEST_F(StringGridTest, ExitRunsForAnotherControlOfTheFormNotForAnotherProgram) {
  Click(2, 2);
  grid.FocusLost();
  grid.FocusGained();
  EXPECT_EQ(exits, 0);
  EXPECT_EQ(grid.Selection(), (TGridRect{2, 2, 2, 2}));
  other.SetFocus();
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(grid.Selection(), (TGridRect{0, 0, 0, 0}));
}

TEST_F(StringGridTest, TheRepaintAfterAnExitShowsTheCellsUnselectedAndKeepsTheirFlags) {
  grid.MouseDown(Centre(2, 1), false, false);
  grid.MouseDrag(Centre(3, 1));
  grid.MouseUp(Centre(3, 1));
  Idle();
  drawn.clear();
  other.SetFocus();
  Idle();
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[0].col, 0);
  EXPECT_EQ(drawn[0].state, gdFixed | gdSelected);
  for (size_t i = 1; i < 3; ++i) {
    EXPECT_EQ(drawn[i].row, 1);
    EXPECT_EQ(drawn[i].state, 0);
  }
  EXPECT_EQ(canvas.Pixel(2 * 17 + 3, 19 + 3), clRed);
  EXPECT_EQ(canvas.Pixel(3 * 17 + 3, 19 + 3), clRed);
  EXPECT_EQ(flags[2][1] + flags[3][1], 2);
}

TEST_F(StringGridTest, DrawStatesFollowTheSelectionAndTheActiveControl) {
  Click(4, 2);
  Idle();
  drawn.clear();
  grid.KeyDown(GridKey::kDown, true);
  Idle();
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].row, 2);
  EXPECT_EQ(drawn[0].state, gdSelected);
  EXPECT_EQ(drawn[1].row, 3);
  EXPECT_EQ(drawn[1].state, gdSelected | gdFocused);

  drawn.clear();
  grid.FocusLost();  // another program: still the form's active control
  Idle();
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[1].state, gdSelected | gdFocused);
}

TEST_F(StringGridTest, SettingATextRepaintsItsCellAndFlipsNothing) {
  grid.SetCell(9, 5, "X");
  EXPECT_EQ(grid.Cell(9, 5), "X");
  Idle();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].col, 9);
  EXPECT_EQ(drawn[0].row, 5);
  EXPECT_TRUE(reported.empty());
  EXPECT_THROW(grid.SetCell(0, 8, ""), std::out_of_range);
}

TEST_F(StringGridTest, ASelectionSetInCodeRepaintsItsCellsAndReportsNone) {
  grid.SetSelection({1, 0, 2, 1});
  EXPECT_EQ(Describe(reported), "none");
  EXPECT_EQ(grid.Current(), (GridCoord{2, 1}));
  Idle();
  std::string states;
  for (const Drawn& d : drawn) {
    states += "(" + std::to_string(d.col) + "," + std::to_string(d.row) + (d.state & gdSelected ? " selected)" : ")");
  }
  EXPECT_EQ(states, "(0,1)(1,0 selected)(1,1 selected)(2,0 selected)(2,1 selected)");
}

TEST_F(StringGridTest, TheCanvasIsThereOnlyWhileACellIsDrawn) {
  EXPECT_THROW(grid.GetCanvas(), std::logic_error);
  RepaintAll();
  EXPECT_EQ(drawn.size(), 384u);
  EXPECT_THROW(grid.GetCanvas(), std::logic_error);
}

TEST_F(StringGridTest, TheWholeGridShowsTheHandlersColoursBetweenBlackHeaderAndSilverDataLines) {
  flags[10][4] = 1;
  RepaintAll();
  EXPECT_EQ(canvas.Pixel(10 * 17 + 8, 4 * 19 + 9), clRed);
  EXPECT_EQ(canvas.Pixel(11 * 17 + 8, 4 * 19 + 9), clWhite);
  EXPECT_EQ(canvas.Pixel(5, 5), clBtnFace);
  EXPECT_EQ(canvas.Pixel(16, 5), clBlack);
  EXPECT_EQ(canvas.Pixel(100, 18), clBlack);
  EXPECT_EQ(canvas.Pixel(16, 30), clSilver);
  EXPECT_EQ(canvas.Pixel(100, 37), clSilver);
  EXPECT_EQ(canvas.Pixel(815, 151), clSilver);
  EXPECT_EQ(grid.CellRect(47, 7), (Rect{799, 133, 815, 151}));
}

TEST_F(StringGridTest, APaintAreaPassesOverTheCellsTheWindowDoesNotWant) {
  const Rect wanted = grid.CellRect(3, 3);
  grid.PaintArea(canvas, {0, 0, 816, 152}, [&](const Rect& r) { return r.Left <= wanted.Left && wanted.Left < r.Right && r.Top <= wanted.Top && wanted.Top < r.Bottom; });
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].col, 3);
  EXPECT_EQ(drawn[0].row, 3);
}

TEST(StringGrid, ANewGridHasTheLibrarysDefaultShape) {
  StringGrid grid;
  EXPECT_EQ(ShapeOf(grid), (GridShape{5, 5, 1, 1, 64, 24}));
  EXPECT_EQ(grid.Selection(), (TGridRect{1, 1, 1, 1}));
  EXPECT_EQ(grid.CellRect(4, 4), (Rect{260, 100, 324, 124}));
  EXPECT_THROW(grid.Cell(5, 0), std::out_of_range);
}

TEST_F(StringGridTest, ANewShapeKeepsTheTextsThatStayAndRepaintsEveryCell) {
  grid.SetCell(3, 2, "X");
  grid.SetCell(40, 2, "X");
  Idle();
  drawn.clear();
  grid.SetColCount(10);
  EXPECT_EQ(grid.Cell(3, 2), "X");
  EXPECT_THROW(grid.Cell(40, 2), std::out_of_range);
  Idle();
  EXPECT_EQ(drawn.size(), 80u);
  grid.SetColCount(48);
  EXPECT_EQ(grid.Cell(40, 2), "");
}

TEST_F(StringGridTest, AShapeWithoutADataCellOrWithANegativeSizeIsRefused) {
  const std::function<void(StringGrid&)> refused[] = {
      [](StringGrid& g) { g.SetColCount(0); },         [](StringGrid& g) { g.SetRowCount(1); },
      [](StringGrid& g) { g.SetFixedRows(8); },        [](StringGrid& g) { g.SetFixedCols(48); },
      [](StringGrid& g) { g.SetFixedCols(-1); },       [](StringGrid& g) { g.SetDefaultColWidth(-1); },
      [](StringGrid& g) { g.SetDefaultRowHeight(-1); },
  };
  for (const auto& change : refused) {
    EXPECT_THROW(change(grid), std::invalid_argument);
    EXPECT_EQ(ShapeOf(grid), kScheduleShape);
  }
}

}  // namespace
}  // namespace tavorin
