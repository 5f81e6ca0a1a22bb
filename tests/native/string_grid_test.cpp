/*
 * Drives a StringGrid on a form through mouse, key, wheel, focus and paint calls. It checks which
 * cells the OnSelectCells handler is told about, which cells OnDrawCell repaints and with which
 * states, and the pixels left on a test canvas. Changes only invalidate cells; Idle paints those
 * through PaintInvalidCells, so tests clear `drawn` after an Idle to see what a single action
 * leaves to repaint. The selection is parked on exit by the fixture's own handler, not by the
 * grid.
 */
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

/// A form with a grid of the tests' shape, its client area the grid's size, and one other
/// control that can take the focus. The grid's handlers flip the flag of each reported cell,
/// park the selection on an exit, and paint the fixed cells in the button face colour and the
/// others red for a set flag and white for a clear one. The grid starts painted.
class StringGridTest : public ::testing::Test {
 public:  // the table's steps act on the fixture
  // The grid's bounds add a border on each side, so its client area is exactly this rectangle, and
  // the pixel canvas has the same size.
  static constexpr Rect kClient{0, 0, 250, 105};

  StringGridTest() {
    grid.SetParent(&form);
    grid.SetColCount(kTestGridShape.ColCount);
    grid.SetRowCount(kTestGridShape.RowCount);
    grid.SetFixedCols(kTestGridShape.FixedCols);
    grid.SetFixedRows(kTestGridShape.FixedRows);
    grid.SetDefaultColWidth(kTestGridShape.DefaultColWidth);
    grid.SetDefaultRowHeight(kTestGridShape.DefaultRowHeight);
    grid.SetBounds(10, 10, kClient.Right + 2 * GridGeometry::kBorderWidth, kClient.Bottom + 2 * GridGeometry::kBorderWidth);
    grid.SetTabOrder(1);
    other.SetParent(&form);
    other.SetTabStop(true);
    // Each reported cell toggles its flag, so reporting the same cell twice restores its colour.
    // `reported` keeps every report, repeats included.
    grid.OnSelectCells = [this](Component&, const std::vector<GridCoord>& cells) {
      for (const GridCoord& c : cells) {
        reported.push_back(c);
        flags[c.Col][c.Row] = flags[c.Col][c.Row] == 1 ? 0 : 1;
      }
    };
    // The parked selection is a single fixed cell, so no data cell is drawn as selected after an
    // exit.
    grid.OnExit = [this](Component&) {
      ++exits;
      grid.SetSelection({0, 0, 0, 0});
    };
    // The canvas is fetched inside the handler because GetCanvas only works while a cell is being
    // drawn.
    grid.OnDrawCell = [this](Component& sender, int32_t col, int32_t row, const Rect& rect, TGridDrawState state) {
      EXPECT_EQ(&sender, &grid);
      drawn.push_back({col, row, state.Items()});
      Canvas& c = grid.GetCanvas();
      c.SetBrushColor(state.Contains(gdFixed) ? clBtnFace : flags[col][row] != 0 ? clRed : clWhite);
      c.FillRect(rect);
    };
    // The focus starts on the other control, so the first paint happens without the grid focused.
    // `drawn` is then cleared, so tests see only their own repaints.
    other.SetFocus();
    Idle();
    drawn.clear();
  }

  struct Drawn {
    int32_t col, row;
    uint8_t state;
  };

  // The centre uses integer division, so it always lies inside the cell's rectangle rather than on
  // a grid line.
  Point Centre(int32_t col, int32_t row) const {
    const Rect rect = grid.CellRect(col, row);
    return {(rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2};
  }
  TColor PixelAt(int32_t col, int32_t row) const { return canvas.Pixel(Centre(col, row).X, Centre(col, row).Y); }
  void Click(int32_t col, int32_t row, bool shift = false) {
    grid.MouseDown(Centre(col, row), shift, false);
    grid.MouseUp(Centre(col, row));
  }
  // A single click followed by a press with the third argument set, the double-click flag as
  // DoubleClick uses it, matching the order in which the two presses arrive.
  void DoubleClick(int32_t col, int32_t row) {
    Click(col, row);
    grid.MouseDown(Centre(col, row), false, true);
    grid.MouseUp(Centre(col, row));
  }
  /// Paints what waits to be repainted, as the window does when the message loop is idle.
  void Idle() { grid.PaintInvalidCells(canvas); }
  /// Repaints the whole grid, as after the window was covered or restored.
  void RepaintAll() {
    // The filter accepts every rectangle, so every cell is drawn again.
    grid.PaintArea(canvas, kClient, [](const Rect&) { return true; });
  }

  WinControl form;
  StringGrid grid;
  WinControl other;
  GridPixelCanvas canvas{kClient.Right, kClient.Bottom};
  // Flags are indexed column first, then row, matching the handlers' flags[col][row].
  std::array<std::array<int32_t, kTestGridShape.RowCount>, kTestGridShape.ColCount> flags{};
  std::vector<GridCoord> reported;
  std::vector<Drawn> drawn;
  int exits = 0;
};

std::string Describe(std::vector<GridCoord> cells) {
  // Sorting by column, then row, makes the comparison ignore the order in which cells were
  // reported.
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
    return [=](StringGridTest& t) { t.grid.MouseDown(t.Centre(col, row), false, false); };
  };
  const auto drag = [](int32_t col, int32_t row) { return [=](StringGridTest& t) { t.grid.MouseDrag(t.Centre(col, row)); }; };
  const auto release = [](int32_t col, int32_t row) { return [=](StringGridTest& t) { t.grid.MouseUp(t.Centre(col, row)); }; };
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
  // Rows traced: a drag reports each of the 12 cells once, and shrinking the drag back reports
  // none. A shift click from the parked selection anchors at the first data cell (2,1), and from a
  // data cell it reports only the newly added cells. Fixed cells report nothing. Page down from
  // (3,3) stops at the last row, 6, and a wheel step of -120 moves one row down, but only while
  // the grid has the focus. Focus changes and repaints never report.
  const Row rows[] = {
      {"press on a data cell", {}, {press(5, 3)}, {{5, 3}}},
      {"a second single click on the same cell", {click(5, 3), idle}, {click(5, 3)}, {{5, 3}}},
      {"double-click", {}, {double_click}, {{4, 4}}},
      {"drag from (2,1) to (5,3)", {}, {press(2, 1), drag(5, 1), drag(5, 3), release(5, 3)},
       {{2, 1}, {3, 1}, {4, 1}, {5, 1}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {2, 3}, {3, 3}, {4, 3}, {5, 3}}},
      {"dragging back to (2,1)", {press(2, 1), drag(5, 3), idle}, {drag(2, 1), idle, release(2, 1)}, {}},
      {"shift click with the selection parked", {}, {shift_click(3, 2)}, {{2, 1}, {3, 1}, {2, 2}, {3, 2}}},
      {"shift click from a data cell", {click(3, 1)}, {shift_click(4, 2)}, {{3, 2}, {4, 1}, {4, 2}}},
      {"press on a header cell", {click(3, 3)}, {click(3, 0)}, {}},
      {"press on a fixed column's cell", {click(3, 3)}, {click(1, 3)}, {}},
      {"arrow", {click(3, 3)}, {key(GridKey::kRight, false)}, {{4, 3}}},
      {"shift arrow back inside", {click(3, 3), key(GridKey::kRight, true)}, {key(GridKey::kLeft, true)}, {{3, 3}}},
      {"page down", {click(3, 3)}, {key(GridKey::kPageDown, false)}, {{3, 6}}},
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
  // Each row starts with the focus away from the grid, the selection parked and the flags clear.
  // It runs `before`, paints, and clears the reports, so only the `act` steps are compared.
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

TEST_F(StringGridTest, ExitRunsForAnotherControlOfTheFormNotForAnotherProgram) {
  // Focus lost to and regained from another program runs no exit and keeps the selection. Focusing
  // another control of the form runs OnExit once, which parks the selection.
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
  // Three cells are repainted: a column-0 fixed cell, drawn as selected since the selection is now
  // parked there, and the two dragged cells, now without any state bit. Their flags stay set, so
  // they still show red.
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[0].col, 0);
  EXPECT_EQ(drawn[0].state, gdFixed | gdSelected);
  for (size_t i = 1; i < 3; ++i) {
    EXPECT_EQ(drawn[i].row, 1);
    EXPECT_EQ(drawn[i].state, 0);
  }
  EXPECT_EQ(PixelAt(2, 1), clRed);
  EXPECT_EQ(PixelAt(3, 1), clRed);
  EXPECT_EQ(flags[2][1] + flags[3][1], 2);
}

TEST_F(StringGridTest, DrawStatesFollowTheSelectionAndTheActiveControl) {
  Click(4, 2);
  Idle();
  drawn.clear();
  // Shift-down from (4,2) selects both cells. Only the new current cell, (4,3), is also drawn
  // focused.
  grid.KeyDown(GridKey::kDown, true);
  Idle();
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].row, 2);
  EXPECT_EQ(drawn[0].state, gdSelected);
  EXPECT_EQ(drawn[1].row, 3);
  EXPECT_EQ(drawn[1].state, gdSelected | gdFocused);

  drawn.clear();
  // Both cells are repainted, and since the grid is still the form's active control, they keep the
  // same states, focused bit included.
  grid.FocusLost();  // another program: still the form's active control
  Idle();
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].state, gdSelected);
  EXPECT_EQ(drawn[1].state, gdSelected | gdFocused);
}

TEST_F(StringGridTest, SettingATextRepaintsItsCellAndFlipsNothing) {
  // Setting a text invalidates just its own cell and reports nothing. Row 7 is out of range
  // because rows run from 0 to 6.
  grid.SetCell(9, 5, "X");
  EXPECT_EQ(grid.Cell(9, 5), "X");
  Idle();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].col, 9);
  EXPECT_EQ(drawn[0].row, 5);
  EXPECT_TRUE(reported.empty());
  EXPECT_THROW(grid.SetCell(0, 7, ""), std::out_of_range);
}

TEST_F(StringGridTest, ASelectionSetInCodeRepaintsItsCellsAndReportsNone) {
  grid.SetSelection({3, 1, 4, 2});
  EXPECT_EQ(Describe(reported), "none");
  // The current cell becomes the rectangle's second corner. Besides the four selected cells,
  // (2,1), which lies outside the new selection, is also repainted, without the selected bit.
  EXPECT_EQ(grid.Current(), (GridCoord{4, 2}));
  Idle();
  std::string states;
  for (const Drawn& d : drawn) {
    states += "(" + std::to_string(d.col) + "," + std::to_string(d.row) + (d.state & gdSelected ? " selected)" : ")");
  }
  EXPECT_EQ(states, "(2,1)(3,1 selected)(3,2 selected)(4,1 selected)(4,2 selected)");
}

TEST_F(StringGridTest, TheCanvasIsThereOnlyWhileACellIsDrawn) {
  EXPECT_THROW(grid.GetCanvas(), std::logic_error);
  RepaintAll();
  // 70 cells: 10 columns by 7 rows, every one drawn while the canvas was available.
  EXPECT_EQ(drawn.size(), 70u);
  EXPECT_THROW(grid.GetCanvas(), std::logic_error);
}

// Which cells the paint pass hands on, with which rectangles and states, is the geometry's
// (grid_geometry_test.cpp); here the grid's handler paints them and the passed-over cell stays.
TEST_F(StringGridTest, APaintAreaShowsTheHandlersColoursBetweenTheLinesAndPassesOverTheCellsNotWanted) {
  GridPixelCanvas screen{kClient.Right, kClient.Bottom};  // not the fixture's, which the first paint filled
  const auto at = [&](int32_t col, int32_t row) { return screen.Pixel(Centre(col, row).X, Centre(col, row).Y); };
  flags[4][3] = 1;
  const Rect passed_over = grid.CellRect(5, 3);
  // The filter skips only the rectangle starting at (5,3)'s top-left corner, so 69 of the 70 cells
  // are drawn and that cell keeps the unpainted value.
  grid.PaintArea(screen, kClient, [&](const Rect& r) { return r.Left != passed_over.Left || r.Top != passed_over.Top; });
  EXPECT_EQ(drawn.size(), 69u);
  EXPECT_EQ(at(4, 3), clRed);
  EXPECT_EQ(at(6, 3), clWhite);
  EXPECT_EQ(at(1, 3), clBtnFace);  // a fixed column
  EXPECT_EQ(at(4, 0), clBtnFace);  // the fixed row
  EXPECT_EQ(at(5, 3), GridPixelCanvas::kUnpainted);
  // The lines between cells are drawn by the grid itself: black to the right of a fixed cell,
  // silver between data cells.
  EXPECT_EQ(screen.Pixel(grid.CellRect(1, 3).Right, Centre(1, 3).Y), clBlack);   // right of a fixed cell
  EXPECT_EQ(screen.Pixel(grid.CellRect(4, 3).Right, Centre(4, 3).Y), clSilver);  // between data cells
}

TEST(StringGrid, ANewGridHasTheLibrarysDefaultShape) {
  StringGrid grid;
  // By default, the selection starts on the first data cell. CellRect(4,4) is traced as 4 columns
  // of 64 plus 4 one-pixel lines, giving 260, and 4 rows of 24 plus 4 lines, giving 100. The right
  // and bottom edges add one cell's size.
  EXPECT_EQ(ShapeOf(grid), (GridShape{5, 5, 1, 1, 64, 24}));
  EXPECT_EQ(grid.Selection(), (TGridRect{1, 1, 1, 1}));
  EXPECT_EQ(grid.CellRect(4, 4), (Rect{260, 100, 324, 124}));
  EXPECT_THROW(grid.Cell(5, 0), std::out_of_range);
}

TEST_F(StringGridTest, ANewShapeKeepsTheTextsThatStayAndRepaintsEveryCell) {
  grid.SetCell(3, 2, "X");
  grid.SetCell(8, 2, "X");
  Idle();
  drawn.clear();
  // Shrinking to 6 columns keeps the text at (3,2) and drops column 8, and the repaint covers 6 by
  // 7 cells. Growing back to 10 columns leaves (8,2) empty, so the dropped text is gone.
  grid.SetColCount(6);
  EXPECT_EQ(grid.Cell(3, 2), "X");
  EXPECT_THROW(grid.Cell(8, 2), std::out_of_range);
  Idle();
  EXPECT_EQ(drawn.size(), 6u * 7u);
  grid.SetColCount(10);
  EXPECT_EQ(grid.Cell(8, 2), "");
}

TEST_F(StringGridTest, AShapeWithoutADataCellOrWithANegativeSizeIsRefused) {
  // Each change is refused either because it leaves no data cell or because it makes a size
  // negative. Setting 1 row or 7 fixed rows leaves no data row, and 10 fixed columns leave no data
  // column; after each refusal the shape is unchanged.
  const std::function<void(StringGrid&)> refused[] = {
      [](StringGrid& g) { g.SetColCount(0); },         [](StringGrid& g) { g.SetRowCount(1); },
      [](StringGrid& g) { g.SetFixedRows(7); },        [](StringGrid& g) { g.SetFixedCols(10); },
      [](StringGrid& g) { g.SetFixedCols(-1); },       [](StringGrid& g) { g.SetDefaultColWidth(-1); },
      [](StringGrid& g) { g.SetDefaultRowHeight(-1); },
  };
  for (const auto& change : refused) {
    EXPECT_THROW(change(grid), std::invalid_argument);
    EXPECT_EQ(ShapeOf(grid), kTestGridShape);
  }
}

}  // namespace
}  // namespace tavorin
