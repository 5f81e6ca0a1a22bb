/*
 * Table-driven tests of GridSelection, the mouse, key, wheel and focus model of a grid shaped like
 * kTestGridShape, whose data cells run from (2, 1) to (9, 6). Each input is wrapped as an Action
 * that returns the Change it produced. A table row can then replay setup steps, apply one more
 * action and check the cells that action reports as entered and the selection left behind. A
 * second table checks a change's repaint list against each listed cell's state, read back through
 * StateOf afterwards. Every case starts from a fresh grid that already has the focus.
 */
#include "platform/gui/grid_selection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/native/grid_test_shape.h"

namespace tavorin {
namespace {

using Cells = GridSelection::Cells;
using Change = GridSelection::Change;
using Action = std::function<Change(GridSelection&)>;

// The rows that a page key moves; the geometry tells them from the client area.
constexpr int kPageRows = 3;

// Each factory captures its arguments by value, so one Action can sit in a table and run on any
// grid. A plain Press passes false and never extends the selection.
Action Press(int32_t col, int32_t row) { return [=](GridSelection& g) { return g.Press({col, row}, false); }; }
Action ShiftPress(int32_t col, int32_t row) { return [=](GridSelection& g) { return g.Press({col, row}, true); }; }
Action DragTo(int32_t col, int32_t row) { return [=](GridSelection& g) { return g.Drag({col, row}); }; }
Action ReleaseAt(int32_t col, int32_t row) { return [=](GridSelection& g) { return g.Release({col, row}); }; }
// Presses and releases on the same cell but returns only the press's change and drops the
// release's. A Click in a setup list therefore ends any drag without adding to what the row
// checks.
Action Click(int32_t col, int32_t row) {
  return [=](GridSelection& g) {
    Change change = g.Press({col, row}, false);
    g.Release({col, row});
    return change;
  };
}
// Both key actions pass kPageRows. PageDown from row 2 lands on row 5, and from row 4 it stops on
// row 6, the last row.
Action KeyDown(GridKey key) { return [=](GridSelection& g) { return g.Key(key, false, kPageRows); }; }
Action ShiftKey(GridKey key) { return [=](GridSelection& g) { return g.Key(key, true, kPageRows); }; }
// The table shows that -120 moves the current cell one row down and 120 one row up. A partial
// delta such as -60 is kept until a second -60 completes the notch.
Action WheelBy(int delta) { return [=](GridSelection& g) { return g.Wheel(delta); }; }
// The changes that are not input repaint and bring nothing in.
Action Select(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  // Set's result becomes the change's first member and the rest is value-initialised, so these
  // actions report no entered cells.
  return [=](GridSelection& g) { return Change{g.Set({left, top, right, bottom}), {}}; };
}
// Parks the selection on (0, 0), which lies both in fixed column 0 and in the fixed header row of
// the test shape.
Action Park() { return Select(0, 0, 0, 0); }
Action FocusIn() {
  return [](GridSelection& g) { return Change{g.FocusGained(), {}}; };
}
Action FocusOut() {
  return [](GridSelection& g) { return Change{g.FocusLost(), {}}; };
}

/// Every cell of a rectangle, bounds inclusive.
Cells Block(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  // Lists cells column by column, so Block(2, 1, 3, 2) gives (2,1)(2,2)(3,1)(3,2), the order
  // Sorted also produces. If left > right or top > bottom the list is empty.
  Cells cells;
  for (int32_t col = left; col <= right; ++col)
    for (int32_t row = top; row <= bottom; ++row) cells.push_back({col, row});
  return cells;
}

// Orders by column, then row, so lists built in different orders compare equal once described as
// strings.
Cells Sorted(Cells cells) {
  std::sort(cells.begin(), cells.end(), [](GridCoord a, GridCoord b) { return a.Col != b.Col ? a.Col < b.Col : a.Row < b.Row; });
  return cells;
}

// Renders each cell as "(col,row)" and an empty list as "none", so a failed EXPECT_EQ prints both
// lists readably.
std::string Describe(const Cells& cells) {
  std::string text;
  for (const GridCoord& c : cells) text += "(" + std::to_string(c.Col) + "," + std::to_string(c.Row) + ")";
  return text.empty() ? "none" : text;
}

/// A grid that the user has already given the focus, as a press does first.
GridSelection FocusedGrid() {
  GridSelection grid(kTestGridShape);
  grid.FocusGained();
  return grid;
}

TEST(GridSelection, EachActionReportsTheCellsItBringsIntoTheSelectedState) {
  // Each row holds the name for SCOPED_TRACE, the setup steps, the action under test, the cells it
  // must report entering and the selection afterwards as (left, top, right, bottom).
  struct Row {
    const char* action;
    std::vector<Action> before;
    Action act;
    Cells reported;
    TGridRect selection_after;
  };
  const Row rows[] = {
      {"press on a data cell", {}, Press(5, 3), {{5, 3}}, {5, 3, 5, 3}},
      {"press on the cell that is the selection", {Click(5, 3)}, Press(5, 3), {{5, 3}}, {5, 3, 5, 3}},
      {"press inside a larger selection", {Press(2, 1), DragTo(5, 3), ReleaseAt(5, 3)}, Press(3, 2), {{3, 2}}, {3, 2, 3, 2}},
      {"press on a header cell", {Click(5, 3)}, Press(4, 0), {}, {5, 3, 5, 3}},
      {"press on a fixed column's cell", {Click(5, 3)}, Press(1, 3), {}, {5, 3, 5, 3}},
      {"drag one cell to the right", {Press(2, 1)}, DragTo(3, 1), {{3, 1}}, {2, 1, 3, 1}},
      {"drag back onto the pressed cell", {Press(2, 1), DragTo(4, 2)}, DragTo(2, 1), {}, {2, 1, 2, 1}},
      {"drag within the pressed cell", {Press(2, 1)}, DragTo(2, 1), {}, {2, 1, 2, 1}},
      {"drag onto the header follows the first data row", {Press(2, 3)}, DragTo(2, 0), Block(2, 1, 2, 2), {2, 1, 2, 3}},
      {"drag onto a fixed column follows the first data column", {Press(4, 2)}, DragTo(0, 2), Block(2, 2, 3, 2),
       {2, 2, 4, 2}},
      {"drag past the right edge follows the last column", {Press(7, 1)}, DragTo(14, 1), {{8, 1}, {9, 1}}, {7, 1, 9, 1}},
      {"drag past the top left corner", {Press(3, 2)}, DragTo(-3, -3), {{2, 1}, {2, 2}, {3, 1}}, {2, 1, 3, 2}},
      {"move after the release", {Click(2, 1)}, DragTo(4, 1), {}, {2, 1, 2, 1}},
      {"release elsewhere ends the drag there", {Press(2, 1)}, ReleaseAt(3, 2), {{2, 2}, {3, 1}, {3, 2}}, {2, 1, 3, 2}},
      {"move after a press on a header cell", {Click(2, 1), Press(2, 0)}, DragTo(4, 1), {}, {2, 1, 2, 1}},
      {"shift press with the selection parked", {Park()}, ShiftPress(3, 2), Block(2, 1, 3, 2), {0, 0, 3, 2}},
      {"shift press from a current data cell", {Click(2, 2)}, ShiftPress(4, 3), {{2, 3}, {3, 2}, {3, 3}, {4, 2}, {4, 3}}, {2, 2, 4, 3}},
      {"shift press that shrinks the selection", {Click(2, 2), ShiftPress(5, 2)}, ShiftPress(3, 2), {}, {2, 2, 3, 2}},
      {"shift press then drag", {Click(2, 2), ShiftPress(3, 2)}, DragTo(4, 2), {{4, 2}}, {2, 2, 4, 2}},
      {"shift press on a header cell", {Click(2, 2)}, ShiftPress(3, 0), {}, {2, 2, 2, 2}},
      {"right arrow", {Click(2, 2)}, KeyDown(GridKey::kRight), {{3, 2}}, {3, 2, 3, 2}},
      {"left arrow from a range", {Press(3, 2), DragTo(5, 4)}, KeyDown(GridKey::kLeft), {{2, 2}}, {2, 2, 2, 2}},
      {"down arrow", {Click(2, 2)}, KeyDown(GridKey::kDown), {{2, 3}}, {2, 3, 2, 3}},
      {"up arrow on row 1 stays", {Click(2, 1)}, KeyDown(GridKey::kUp), {}, {2, 1, 2, 1}},
      {"down arrow on the last row stays", {Click(2, 6)}, KeyDown(GridKey::kDown), {}, {2, 6, 2, 6}},
      {"left arrow on the first data column stays", {Click(2, 4)}, KeyDown(GridKey::kLeft), {}, {2, 4, 2, 4}},
      {"right arrow on the last column stays", {Click(9, 4)}, KeyDown(GridKey::kRight), {}, {9, 4, 9, 4}},
      {"up arrow from the parked cell goes to the first data cell", {Park()}, KeyDown(GridKey::kUp), {{2, 1}}, {2, 1, 2, 1}},
      {"right arrow from the parked cell", {Park()}, KeyDown(GridKey::kRight), {{2, 1}}, {2, 1, 2, 1}},
      {"home goes to the first data column", {Click(5, 3)}, KeyDown(GridKey::kHome), {{2, 3}}, {2, 3, 2, 3}},
      {"end", {Click(5, 3)}, KeyDown(GridKey::kEnd), {{9, 3}}, {9, 3, 9, 3}},
      {"home on the first data column stays", {Click(2, 3)}, KeyDown(GridKey::kHome), {}, {2, 3, 2, 3}},
      {"page down", {Click(5, 2)}, KeyDown(GridKey::kPageDown), {{5, 5}}, {5, 5, 5, 5}},
      {"page down near the bottom stops on the last row", {Click(5, 4)}, KeyDown(GridKey::kPageDown), {{5, 6}}, {5, 6, 5, 6}},
      {"page up", {Click(5, 5)}, KeyDown(GridKey::kPageUp), {{5, 2}}, {5, 2, 5, 2}},
      {"page up near the top stops on row 1", {Click(5, 3)}, KeyDown(GridKey::kPageUp), {{5, 1}}, {5, 1, 5, 1}},
      {"page down from the parked cell moves a page into the first data column", {Park()}, KeyDown(GridKey::kPageDown),
       {{2, 3}}, {2, 3, 2, 3}},
      {"shift right grows the selection", {Click(2, 2)}, ShiftKey(GridKey::kRight), {{3, 2}}, {2, 2, 3, 2}},
      {"shift right again", {Click(2, 2), ShiftKey(GridKey::kRight)}, ShiftKey(GridKey::kRight), {{4, 2}}, {2, 2, 4, 2}},
      {"shift left inside the selection reports the new current cell",
       {Click(2, 2), ShiftKey(GridKey::kRight), ShiftKey(GridKey::kRight)}, ShiftKey(GridKey::kLeft), {{3, 2}}, {2, 2, 3, 2}},
      {"shift down adds a row", {Click(2, 2), ShiftKey(GridKey::kRight), ShiftKey(GridKey::kRight)}, ShiftKey(GridKey::kDown),
       {{2, 3}, {3, 3}, {4, 3}}, {2, 2, 4, 3}},
      {"shift end", {Click(6, 5)}, ShiftKey(GridKey::kEnd), Block(7, 5, 9, 5), {6, 5, 9, 5}},
      {"shift home after a shift press keeps its anchor", {Click(5, 2), ShiftPress(7, 2)}, ShiftKey(GridKey::kHome),
       Block(2, 2, 4, 2), {2, 2, 7, 2}},
      {"shift page down", {Click(3, 2)}, ShiftKey(GridKey::kPageDown), Block(3, 3, 3, 5), {3, 2, 3, 5}},
      {"shift up on row 1 stays", {Click(3, 1)}, ShiftKey(GridKey::kUp), {}, {3, 1, 3, 1}},
      {"shift down from the parked cell", {Park()}, ShiftKey(GridKey::kDown), {{2, 1}}, {0, 0, 2, 1}},
      {"wheel towards the user", {Click(3, 2)}, WheelBy(-120), {{3, 3}}, {3, 3, 3, 3}},
      {"wheel away from the user", {Click(3, 2)}, WheelBy(120), {{3, 1}}, {3, 1, 3, 1}},
      {"wheel up on row 1 stays", {Click(3, 1)}, WheelBy(120), {}, {3, 1, 3, 1}},
      {"wheel down on the last row stays", {Click(3, 6)}, WheelBy(-120), {}, {3, 6, 3, 6}},
      {"wheel two notches at once", {Click(3, 2)}, WheelBy(-240), {{3, 3}, {3, 4}}, {3, 4, 3, 4}},
      {"half a notch", {Click(3, 2)}, WheelBy(-60), {}, {3, 2, 3, 2}},
      {"the second half of a notch", {Click(3, 2), WheelBy(-60)}, WheelBy(-60), {{3, 3}}, {3, 3, 3, 3}},
      {"wheel from a range", {Press(2, 2), DragTo(4, 3)}, WheelBy(-120), {{2, 3}}, {2, 3, 2, 3}},
      // The wheel moves down the current cell's column, here a fixed one, so nothing comes in.
      {"wheel down from the parked cell", {Park()}, WheelBy(-120), {}, {0, 1, 0, 1}},
      {"wheel without the focus", {Click(3, 2), FocusOut()}, WheelBy(-120), {}, {3, 2, 3, 2}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.action);
    GridSelection grid = FocusedGrid();
    // The setup steps' own changes are discarded; only the final action's change is examined.
    for (const Action& step : row.before) step(grid);
    // Only the entered list is checked in this table; repaint lists are covered by the second
    // table.
    const Cells reported = row.act(grid).entered;
    // Each expected cell is listed once, so a cell reported twice fails here too.
    EXPECT_EQ(Describe(Sorted(reported)), Describe(Sorted(row.reported)));
    EXPECT_EQ(grid.Selection(), row.selection_after);
  }
}

// The cells reported across a drag, gathered together, must be each cell of the rectangle exactly
// once. Block already lists column by column, so the sorted report compares against it directly.
TEST(GridSelection, DragOverARectangleReportsEachCellAsItEnters) {
  GridSelection grid = FocusedGrid();
  Cells reported = grid.Press({2, 1}, false).entered;
  // Rightwards along row 1, then down column 5: the 12 cells of columns 2 to 5, rows 1 to 3.
  for (GridCoord cell : {GridCoord{3, 1}, GridCoord{4, 1}, GridCoord{5, 1}, GridCoord{5, 2}, GridCoord{5, 3}}) {
    const Cells entered = grid.Drag(cell).entered;
    reported.insert(reported.end(), entered.begin(), entered.end());
  }
  EXPECT_EQ(Describe(Sorted(reported)), Describe(Block(2, 1, 5, 3)));

  // Back to the pressed cell: nothing enters; then out again, only the re-entering cells.
  EXPECT_EQ(Describe(grid.Drag({4, 2}).entered), "none");
  // Dragging onto the pressed cell shrinks the selection to (2, 1) alone, which was selected
  // already, so nothing enters.
  EXPECT_EQ(Describe(grid.Drag({2, 1}).entered), "none");
  // Releasing at (3, 1) grows the selection to columns 2 to 3 of row 1, so only (3, 1) enters
  // again and the drag ends on that rectangle.
  EXPECT_EQ(Describe(Sorted(grid.Release({3, 1}).entered)), Describe(Block(3, 1, 3, 1)));
  EXPECT_EQ(grid.Selection(), (TGridRect{2, 1, 3, 1}));
}

// A Shift press from the parked (0, 0) reports only the data cells of the new rectangle, (2, 1) to
// (3, 2). The selection itself spans from (0, 0), and (0, 0) stays current.
TEST(GridSelection, ShiftPressFromTheParkedCellKeepsItAsTheCurrentCell) {
  GridSelection grid = FocusedGrid();
  grid.Set({0, 0, 0, 0});
  EXPECT_EQ(Describe(Sorted(grid.Press({3, 2}, true).entered)), Describe(Block(2, 1, 3, 2)));
  EXPECT_EQ(grid.Current(), (GridCoord{0, 0}));
  EXPECT_EQ(grid.Selection(), (TGridRect{0, 0, 3, 2}));
  // The pressed cell is the anchor that Shift and a key keep; the key's cell is a data cell.
  grid.Key(GridKey::kRight, true, kPageRows);
  // The anchor (3, 2) and the key's cell (2, 1) span columns 2 to 3 and rows 1 to 2, so the fixed
  // cells drop out of the selection.
  EXPECT_EQ(grid.Selection(), (TGridRect{2, 1, 3, 2}));
}

// One repainted cell with its state bits; the defaulted equality compares column, row and state
// together.
struct Drawn {
  int32_t col, row;
  uint8_t state;
  friend bool operator==(const Drawn&, const Drawn&) = default;
};

/// The cells a change leaves to repaint, each once and column by column, in their state now.
std::vector<Drawn> Repainted(const GridSelection& grid, const Cells& repaint, bool active) {
  Cells cells = Sorted(repaint);
  // std::unique drops only adjacent duplicates, so sorting first is what makes a cell listed twice
  // in the repaint set appear once.
  cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
  std::vector<Drawn> drawn;
  // The state is read after the change was applied, so it shows how the cell must now be drawn.
  // The caller's active flag is handed to StateOf unchanged.
  for (const GridCoord& c : cells) drawn.push_back({c.Col, c.Row, grid.StateOf(c.Col, c.Row, active).Items()});
  return drawn;
}

// Names only the selected, focused and fixed bits; any other bit of a state leaves no trace in the
// text.
std::string Describe(const std::vector<Drawn>& drawn) {
  std::string text;
  for (const Drawn& d : drawn) {
    text += "(" + std::to_string(d.col) + "," + std::to_string(d.row);
    if (d.state & gdSelected) text += " selected";
    if (d.state & gdFocused) text += " focused";
    if (d.state & gdFixed) text += " fixed";
    text += ")";
  }
  return text.empty() ? "none" : text;
}

TEST(GridSelection, EachChangeRepaintsTheCellsItChangesInTheirNewState) {
  // Short names for the state bits used by the table below; 0 stands for a plain, unselected data
  // cell.
  constexpr uint8_t S = gdSelected, F = gdFocused, X = gdFixed;
  struct Row {
    const char* change;
    std::vector<Action> before;
    Action act;
    std::vector<Drawn> repainted;  // column by column
    bool active = true;            // the grid is its window's active control afterwards
  };
  const Row rows[] = {
      {"press moves the selection", {Click(2, 1)}, Press(5, 3), {{2, 1, 0}, {5, 3, S | F}}},
      {"press on the selected cell repaints it", {Click(5, 3)}, Press(5, 3), {{5, 3, S | F}}},
      {"press on a header cell repaints nothing", {Click(5, 3)}, Press(5, 0), {}},
      {"drag repaints the cells that enter", {Press(2, 1)}, DragTo(3, 2), {{2, 2, S}, {3, 1, S}, {3, 2, S}}},
      {"drag back repaints the cells that leave",
       {Press(2, 1), DragTo(3, 2)},
       DragTo(2, 1),
       {{2, 2, 0}, {3, 1, 0}, {3, 2, 0}}},
      {"shift press with the selection parked",
       {Park()},
       ShiftPress(2, 1),
       {{0, 1, S | X}, {1, 0, S | X}, {1, 1, S | X}, {2, 0, S | X}, {2, 1, S}}},
      {"arrow repaints the old and the new current cell", {Click(2, 2)}, KeyDown(GridKey::kRight), {{2, 2, 0}, {3, 2, S | F}}},
      {"shift arrow inside the selection repaints both current cells",
       {Click(2, 2), ShiftKey(GridKey::kRight), ShiftKey(GridKey::kRight)},
       ShiftKey(GridKey::kLeft),
       {{3, 2, S | F}, {4, 2, 0}}},
      {"shift arrow outwards repaints the old current cell selected",
       {Click(2, 2), ShiftKey(GridKey::kRight)},
       ShiftKey(GridKey::kRight),
       {{3, 2, S}, {4, 2, S | F}}},
      {"wheel", {Click(3, 2)}, WheelBy(-120), {{3, 2, 0}, {3, 3, S | F}}},
      {"focus lost to another control repaints the selection unfocused",
       {Press(2, 1), DragTo(3, 1)},
       FocusOut(),
       {{2, 1, S}, {3, 1, S}},
       false},
      {"focus lost to another program, the grid still its window's active control",
       {Press(2, 1), DragTo(3, 1)},
       FocusOut(),
       {{2, 1, S | F}, {3, 1, S}}},
      {"focus gained repaints the selection", {Click(2, 1), FocusOut()}, FocusIn(), {{2, 1, S | F}}},
      {"parking repaints the old selection and the header cell",
       {Press(2, 1), DragTo(3, 1), FocusOut()},
       Park(),
       {{0, 0, S | X}, {2, 1, 0}, {3, 1, 0}},
       false},
      {"selection set in code over data cells", {Park()}, Select(2, 1, 3, 2),
       {{0, 0, X}, {2, 1, S}, {2, 2, S}, {3, 1, S}, {3, 2, S | F}}},
      {"selection set to itself repaints nothing", {Click(2, 1)}, Select(2, 1, 2, 1), {}},
      {"selection set over the old one", {Select(2, 1, 3, 2)}, Select(3, 2, 4, 3),
       {{2, 1, 0}, {2, 2, 0}, {3, 1, 0}, {3, 3, S}, {4, 2, S}, {4, 3, S | F}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.change);
    GridSelection grid = FocusedGrid();
    for (const Action& step : row.before) step(grid);
    const Change change = row.act(grid);
    // The two focus-lost rows differ only in the active flag. With false, (2, 1) is drawn selected
    // but not focused; with true, it keeps its focused mark.
    EXPECT_EQ(Describe(Repainted(grid, change.repaint, row.active)), Describe(row.repainted));
  }
}

// Set makes the bottom-right cell current even when the rectangle covers fixed cells. A rectangle
// reaching column 10 or column -1 throws std::out_of_range and leaves the earlier selection in
// place.
TEST(GridSelection, ASelectionSetInCodeEndsOnItsBottomRightCell) {
  GridSelection grid = FocusedGrid();
  grid.Set({1, 0, 2, 1});
  EXPECT_EQ(grid.Current(), (GridCoord{2, 1}));
  EXPECT_THROW(grid.Set({0, 0, 10, 1}), std::out_of_range);
  EXPECT_THROW(grid.Set({-1, 0, 0, 0}), std::out_of_range);
  EXPECT_EQ(grid.Selection(), (TGridRect{1, 0, 2, 1}));
}

// Without FocusGained, the grid starts on the first data cell, and StateOf marks it focused
// whenever it is asked with active true. The wheel does nothing until the focus arrives.
TEST(GridSelection, StartsOnTheFirstDataCellWithoutTheFocus) {
  GridSelection grid(kTestGridShape);
  EXPECT_EQ(grid.Selection(), (TGridRect{2, 1, 2, 1}));
  EXPECT_EQ(grid.StateOf(2, 1, false).Items(), gdSelected);
  EXPECT_EQ(grid.StateOf(2, 1, true).Items(), gdSelected | gdFocused);
  EXPECT_EQ(grid.StateOf(2, 0, false).Items(), gdFixed);
  EXPECT_EQ(grid.StateOf(1, 3, false).Items(), gdFixed);
  EXPECT_EQ(grid.StateOf(3, 3, false).Items(), 0);
  EXPECT_EQ(Describe(grid.Wheel(-120).entered), "none");  // the wheel waits for the focus

  // A default GridShape starts on (1, 1), so its column 0 is fixed, as the following check
  // confirms.
  GridSelection library_default{GridShape{}};
  EXPECT_EQ(library_default.Selection(), (TGridRect{1, 1, 1, 1}));
  EXPECT_EQ(library_default.StateOf(0, 3, false).Items(), gdFixed);
}

// Shrinking to 8 columns and 6 rows clips the selection (6, 4)-(8, 6) to (6, 4)-(7, 5), the new
// last column and row. Raising FixedCols to 3 makes column 2 fixed and moves the selection to the
// new first data cell (3, 1).
TEST(GridSelection, ANewShapeKeepsTheSelectionInsideAndNewFixedCellsRestartIt) {
  GridShape shape = kTestGridShape;
  GridSelection grid(shape);
  grid.Set({6, 4, 8, 6});
  shape.ColCount = 8;
  shape.RowCount = 6;
  grid.SetShape(shape);
  EXPECT_EQ(grid.Selection(), (TGridRect{6, 4, 7, 5}));
  shape.FixedCols = 3;
  grid.SetShape(shape);
  EXPECT_EQ(grid.Selection(), (TGridRect{3, 1, 3, 1}));
  EXPECT_EQ(grid.StateOf(2, 3, false).Items(), gdFixed);
  // The press on the now fixed (2, 3) is ignored, so (3, 1) stays current and Home finds it
  // already on the first data column.
  EXPECT_EQ(Describe(grid.Press({2, 3}, false).entered), "none");
  EXPECT_EQ(Describe(grid.Key(GridKey::kHome, false, kPageRows).entered), "none");  // column 3 is the first data column
}

}  // namespace
}  // namespace tavorin
