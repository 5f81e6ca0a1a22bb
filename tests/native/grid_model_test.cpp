/*
 * Tests GridModel, a grid of 48 columns by 8 rows with a header row 0, where each cell is 17 by 19
 * pixels counting its line. Its input calls (press, drag, release, keys, wheel, SetSelection and
 * the focus calls) change the selection and return the cells that newly enter the selected state.
 * Each change also marks cells invalid, and TakeInvalidCells hands them to PaintCells, which draws
 * each one in its new state through a handler. The tables build their inputs from Action closures
 * and run every row on a fresh, focused grid.
 */
#include "platform/gui/grid_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/native/grid_pixel_canvas.h"

namespace tavorin {
namespace {

using Cells = GridModel::Cells;
using Action = std::function<Cells(GridModel&)>;

// The middle of the cell's inside: columns step by 17 pixels and rows by 19, so Centre(2,1) is
// (42,28), well clear of any line.
Point Centre(int32_t col, int32_t row) { return {col * 17 + 8, row * 19 + 9}; }

// The bool passed to Press, and to Key below, says whether shift is held down.
Action Press(int32_t col, int32_t row) { return [=](GridModel& g) { return g.Press(Centre(col, row), false); }; }
Action ShiftPress(int32_t col, int32_t row) { return [=](GridModel& g) { return g.Press(Centre(col, row), true); }; }
Action DragTo(Point p) { return [=](GridModel& g) { return g.Drag(p); }; }
Action DragTo(int32_t col, int32_t row) { return DragTo(Centre(col, row)); }
Action ReleaseAt(int32_t col, int32_t row) { return [=](GridModel& g) { return g.Release(Centre(col, row)); }; }
// Reports only what the press returned. The release on the same cell is run to end the drag, so
// later moves select nothing.
Action Click(int32_t col, int32_t row) {
  return [=](GridModel& g) {
    Cells cells = g.Press(Centre(col, row), false);
    g.Release(Centre(col, row));
    return cells;
  };
}
Action KeyDown(GridKey key) { return [=](GridModel& g) { return g.Key(key, false); }; }
Action ShiftKey(GridKey key) { return [=](GridModel& g) { return g.Key(key, true); }; }
// A delta of 120 is one notch. Positive moves the current cell up a row, negative moves it down,
// and smaller deltas add up across calls.
Action WheelBy(int delta) { return [=](GridModel& g) { return g.Wheel(delta); }; }
Action Select(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return [=](GridModel& g) { return g.SetSelection({left, top, right, bottom}); };
}
// Puts the selection on the header cell (0,0). As the rows below show, arrows and the wheel from
// there go to row 1, and a shift press keeps (0,0) as one corner.
Action Park() { return Select(0, 0, 0, 0); }
// The focus calls report no cells, so they are wrapped to return an empty list and fit the Action
// type.
Action FocusIn() {
  return [](GridModel& g) {
    g.FocusGained();
    return Cells{};
  };
}
Action FocusOut() {
  return [](GridModel& g) {
    g.FocusLost();
    return Cells{};
  };
}

/// Every cell of a rectangle, bounds inclusive.
Cells Block(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  // Column by column, the same order Sorted produces, so the Describe strings of the two can be
  // compared directly.
  Cells cells;
  for (int32_t col = left; col <= right; ++col)
    for (int32_t row = top; row <= bottom; ++row) cells.push_back({col, row});
  return cells;
}

// Makes comparisons independent of the order in which the model returns cells.
Cells Sorted(Cells cells) {
  std::sort(cells.begin(), cells.end(), [](GridCoord a, GridCoord b) { return a.Col != b.Col ? a.Col < b.Col : a.Row < b.Row; });
  return cells;
}

std::string Describe(const Cells& cells) {
  std::string text;
  for (const GridCoord& c : cells) text += "(" + std::to_string(c.Col) + "," + std::to_string(c.Row) + ")";
  return text.empty() ? "none" : text;
}

/// A model that the user has already given the focus, as a press does first.
GridModel FocusedGrid() {
  // A new model is unfocused, and the wheel does nothing without the focus, so every table row
  // starts from a grid built here.
  GridModel grid;
  grid.FocusGained();
  return grid;
}

// Each row expects only the newly selected cells, not the whole selection. A shift press from
// (2,2) to (4,3) reports five cells because (2,2) was already selected, and a shift press that
// shrinks the range reports none. A two-notch wheel reports both rows it passes, though only the
// last stays selected.
TEST(GridModel, EachActionReportsTheCellsItBringsIntoTheSelectedState) {
  struct Row {
    const char* action;
    std::vector<Action> before;
    Action act;
    Cells reported;
    TGridRect selection_after;
  };
  // A drag onto the header or past an edge clamps to row 1 or column 47. So pressing (2,3) and
  // dragging to (2,0) selects rows 1 to 3 and reports rows 1 and 2. A plain arrow or the wheel
  // after a drag moves from the pressed cell and collapses the range. Paging moves 6 rows and
  // clamps: down from row 2 lands on 7, and up from 6 lands on 1.
  const Row rows[] = {
      {"press on a data cell", {}, Press(5, 3), {{5, 3}}, {5, 3, 5, 3}},
      {"press on the cell that is the selection", {Click(5, 3)}, Press(5, 3), {{5, 3}}, {5, 3, 5, 3}},
      {"press inside a larger selection", {Press(2, 1), DragTo(5, 3), ReleaseAt(5, 3)}, Press(3, 2), {{3, 2}}, {3, 2, 3, 2}},
      {"press on a header cell", {Click(5, 3)}, Press(4, 0), {}, {5, 3, 5, 3}},
      {"drag one cell to the right", {Press(2, 1)}, DragTo(3, 1), {{3, 1}}, {2, 1, 3, 1}},
      {"drag back onto the pressed cell", {Press(2, 1), DragTo(4, 2)}, DragTo(2, 1), {}, {2, 1, 2, 1}},
      {"drag within the pressed cell", {Press(2, 1)}, DragTo(Point{2 * 17 + 1, 19 + 1}), {}, {2, 1, 2, 1}},
      {"drag onto the header follows the first data row", {Press(2, 3)}, DragTo(2, 0), Block(2, 1, 2, 2), {2, 1, 2, 3}},
      {"drag past the right edge follows the last column", {Press(45, 1)}, DragTo(Point{900, 25}), {{46, 1}, {47, 1}}, {45, 1, 47, 1}},
      {"drag past the top left corner", {Press(1, 2)}, DragTo(Point{-40, -40}), {{0, 1}, {0, 2}, {1, 1}}, {0, 1, 1, 2}},
      {"move after the release", {Click(2, 1)}, DragTo(4, 1), {}, {2, 1, 2, 1}},
      {"release elsewhere ends the drag there", {Press(2, 1)}, ReleaseAt(3, 2), {{2, 2}, {3, 1}, {3, 2}}, {2, 1, 3, 2}},
      {"move after a press on a header cell", {Click(2, 1), Press(2, 0)}, DragTo(4, 1), {}, {2, 1, 2, 1}},
      {"shift press with the selection parked", {Park()}, ShiftPress(3, 2), Block(0, 1, 3, 2), {0, 0, 3, 2}},
      {"shift press from a current data cell", {Click(2, 2)}, ShiftPress(4, 3), {{2, 3}, {3, 2}, {3, 3}, {4, 2}, {4, 3}}, {2, 2, 4, 3}},
      {"shift press that shrinks the selection", {Click(2, 2), ShiftPress(5, 2)}, ShiftPress(3, 2), {}, {2, 2, 3, 2}},
      {"shift press then drag", {Click(2, 2), ShiftPress(3, 2)}, DragTo(4, 2), {{4, 2}}, {2, 2, 4, 2}},
      {"shift press on a header cell", {Click(2, 2)}, ShiftPress(3, 0), {}, {2, 2, 2, 2}},
      {"right arrow", {Click(2, 2)}, KeyDown(GridKey::kRight), {{3, 2}}, {3, 2, 3, 2}},
      {"left arrow from a range", {Press(2, 2), DragTo(5, 4)}, KeyDown(GridKey::kLeft), {{1, 2}}, {1, 2, 1, 2}},
      {"down arrow", {Click(2, 2)}, KeyDown(GridKey::kDown), {{2, 3}}, {2, 3, 2, 3}},
      {"up arrow on row 1 stays", {Click(2, 1)}, KeyDown(GridKey::kUp), {}, {2, 1, 2, 1}},
      {"down arrow on row 7 stays", {Click(2, 7)}, KeyDown(GridKey::kDown), {}, {2, 7, 2, 7}},
      {"left arrow on column 0 stays", {Click(0, 4)}, KeyDown(GridKey::kLeft), {}, {0, 4, 0, 4}},
      {"right arrow on column 47 stays", {Click(47, 4)}, KeyDown(GridKey::kRight), {}, {47, 4, 47, 4}},
      {"up arrow from the parked cell goes to row 1", {Park()}, KeyDown(GridKey::kUp), {{0, 1}}, {0, 1, 0, 1}},
      {"right arrow from the parked cell", {Park()}, KeyDown(GridKey::kRight), {{1, 1}}, {1, 1, 1, 1}},
      {"home", {Click(5, 3)}, KeyDown(GridKey::kHome), {{0, 3}}, {0, 3, 0, 3}},
      {"end", {Click(5, 3)}, KeyDown(GridKey::kEnd), {{47, 3}}, {47, 3, 47, 3}},
      {"home on column 0 stays", {Click(0, 3)}, KeyDown(GridKey::kHome), {}, {0, 3, 0, 3}},
      {"page down", {Click(5, 2)}, KeyDown(GridKey::kPageDown), {{5, 7}}, {5, 7, 5, 7}},
      {"page up", {Click(5, 6)}, KeyDown(GridKey::kPageUp), {{5, 1}}, {5, 1, 5, 1}},
      {"page down from the parked cell moves a page of 6 rows", {Park()}, KeyDown(GridKey::kPageDown), {{0, 6}}, {0, 6, 0, 6}},
      {"shift right grows the selection", {Click(2, 2)}, ShiftKey(GridKey::kRight), {{3, 2}}, {2, 2, 3, 2}},
      {"shift right again", {Click(2, 2), ShiftKey(GridKey::kRight)}, ShiftKey(GridKey::kRight), {{4, 2}}, {2, 2, 4, 2}},
      {"shift left inside the selection reports the new current cell",
       {Click(2, 2), ShiftKey(GridKey::kRight), ShiftKey(GridKey::kRight)}, ShiftKey(GridKey::kLeft), {{3, 2}}, {2, 2, 3, 2}},
      {"shift down adds a row", {Click(2, 2), ShiftKey(GridKey::kRight), ShiftKey(GridKey::kRight)}, ShiftKey(GridKey::kDown),
       {{2, 3}, {3, 3}, {4, 3}}, {2, 2, 4, 3}},
      {"shift end", {Click(44, 5)}, ShiftKey(GridKey::kEnd), Block(45, 5, 47, 5), {44, 5, 47, 5}},
      {"shift home after a shift press keeps its anchor", {Click(3, 2), ShiftPress(5, 2)}, ShiftKey(GridKey::kHome),
       Block(0, 2, 2, 2), {0, 2, 5, 2}},
      {"shift page down", {Click(1, 5)}, ShiftKey(GridKey::kPageDown), Block(1, 6, 1, 7), {1, 5, 1, 7}},
      {"shift up on row 1 stays", {Click(3, 1)}, ShiftKey(GridKey::kUp), {}, {3, 1, 3, 1}},
      {"shift down from the parked cell", {Park()}, ShiftKey(GridKey::kDown), {{0, 1}}, {0, 0, 0, 1}},
      {"wheel towards the user", {Click(3, 2)}, WheelBy(-120), {{3, 3}}, {3, 3, 3, 3}},
      {"wheel away from the user", {Click(3, 2)}, WheelBy(120), {{3, 1}}, {3, 1, 3, 1}},
      {"wheel up on row 1 stays", {Click(3, 1)}, WheelBy(120), {}, {3, 1, 3, 1}},
      {"wheel down on row 7 stays", {Click(3, 7)}, WheelBy(-120), {}, {3, 7, 3, 7}},
      {"wheel two notches at once", {Click(3, 2)}, WheelBy(-240), {{3, 3}, {3, 4}}, {3, 4, 3, 4}},
      {"half a notch", {Click(3, 2)}, WheelBy(-60), {}, {3, 2, 3, 2}},
      {"the second half of a notch", {Click(3, 2), WheelBy(-60)}, WheelBy(-60), {{3, 3}}, {3, 3, 3, 3}},
      {"wheel from a range", {Press(2, 2), DragTo(4, 3)}, WheelBy(-120), {{2, 3}}, {2, 3, 2, 3}},
      {"wheel down from the parked cell", {Park()}, WheelBy(-120), {{0, 1}}, {0, 1, 0, 1}},
      {"wheel without the focus", {Click(3, 2), FocusOut()}, WheelBy(-120), {}, {3, 2, 3, 2}},
      {"focus gained", {Click(3, 2), FocusOut()}, FocusIn(), {}, {3, 2, 3, 2}},
      {"focus lost", {Click(3, 2)}, FocusOut(), {}, {3, 2, 3, 2}},
      {"parking the selection", {Press(2, 1), DragTo(5, 3)}, Park(), {}, {0, 0, 0, 0}},
      {"selection set in code", {Park()}, Select(2, 1, 3, 2), Block(2, 1, 3, 2), {2, 1, 3, 2}},
      {"selection set to itself", {Click(2, 1)}, Select(2, 1, 2, 1), {}, {2, 1, 2, 1}},
      {"selection set over the old one", {Select(1, 1, 2, 2)}, Select(2, 2, 3, 3), {{2, 3}, {3, 2}, {3, 3}}, {2, 2, 3, 3}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.action);
    GridModel grid = FocusedGrid();
    // What the setup steps report is ignored; only the act's report is checked.
    for (const Action& step : row.before) step(grid);
    const Cells reported = row.act(grid);
    // Both lists are sorted first, so only which cells are reported matters.
    EXPECT_EQ(Describe(Sorted(reported)), Describe(Sorted(row.reported)));
    EXPECT_EQ(grid.Selection(), row.selection_after);
    EXPECT_EQ(reported.size(), Sorted(reported).size());
  }
}

// Each cell is reported once, as it enters the selection. Dragging right and then down yields all
// twelve cells of columns 2 to 5 and rows 1 to 3.
TEST(GridModel, DragOverARectangleReportsEachCellAsItEnters) {
  GridModel grid = FocusedGrid();
  Cells reported = grid.Press(Centre(2, 1), false);
  // Rightwards along row 1, then down column 5: the 12 cells of columns 2 to 5, rows 1 to 3.
  for (Point p : {Centre(3, 1), Centre(4, 1), Centre(5, 1), Centre(5, 2), Centre(5, 3)}) {
    const Cells entered = grid.Drag(p);
    reported.insert(reported.end(), entered.begin(), entered.end());
  }
  EXPECT_EQ(Describe(Sorted(reported)), Describe(Block(2, 1, 5, 3)));

  // Back to the pressed cell: nothing enters; then out again, only the re-entering cells.
  EXPECT_EQ(Describe(grid.Drag(Centre(4, 2))), "none");
  // Back on the pressed cell the selection is just (2,1). So releasing at (3,1) reports only
  // (3,1), which enters the selection again.
  EXPECT_EQ(Describe(grid.Drag(Centre(2, 1))), "none");
  EXPECT_EQ(Describe(Sorted(grid.Release(Centre(3, 1)))), Describe(Block(3, 1, 3, 1)));
  EXPECT_EQ(grid.Selection(), (TGridRect{2, 1, 3, 1}));
}

// After a shift press, Current stays where it was and Anchor becomes the pressed cell. The shift
// keys then move Current, which is why shift Home after clicking (3,2) and shift-pressing (5,2)
// spans columns 0 to 5.
TEST(GridModel, ShiftPressFromTheParkedCellKeepsItAsTheCurrentCell) {
  GridModel grid = FocusedGrid();
  grid.SetSelection({0, 0, 0, 0});
  EXPECT_EQ(Describe(Sorted(grid.Press(Centre(3, 2), true))), Describe(Block(0, 1, 3, 2)));
  EXPECT_EQ(grid.Current(), (GridCoord{0, 0}));
  EXPECT_EQ(grid.Anchor(), (GridCoord{3, 2}));
}

// One recorded handler call, with its state kept as the raw gdSelected, gdFocused and gdFixed
// bits.
struct Drawn {
  int32_t col, row;
  uint8_t state;
  friend bool operator==(const Drawn&, const Drawn&) = default;
};

// Takes the invalid cells, which leaves none behind, and paints them, recording each call. The
// active flag goes to PaintCells, as in the table's last column below.
std::vector<Drawn> Repaint(GridModel& grid, bool active = true) {
  std::vector<Drawn> drawn;
  grid.PaintCells(grid.TakeInvalidCells(), active,
                  [&](int32_t col, int32_t row, const Rect&, TGridDrawState state) { drawn.push_back({col, row, state.Items()}); });
  return drawn;
}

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

TEST(GridModel, EachChangeRepaintsTheCellsItChangesInTheirNewState) {
  constexpr uint8_t S = gdSelected, F = gdFocused, X = gdFixed;
  struct Row {
    const char* change;
    std::vector<Action> before;
    Action act;
    std::vector<Drawn> repainted;  // column by column
    bool active = true;            // the grid is its window's active control afterwards
  };
  // SetCell marks its own cell invalid, so a text change repaints that cell in its present,
  // unselected state.
  const auto set_text = [](GridModel& g) {
    g.SetCell(7, 4, "X");
    return Cells{};
  };
  // Losing the focus repaints the selection, and the current cell (2,1) keeps its focused state
  // only while the grid is still its window's active control. A shift press with the selection
  // parked also repaints header cell (1,0) as selected and fixed, and parking repaints (0,0) the
  // same way.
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
       ShiftPress(1, 1),
       {{0, 1, S}, {1, 0, S | X}, {1, 1, S}}},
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
      {"setting a text repaints its cell", {Click(2, 1)}, set_text, {{7, 4, 0}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.change);
    GridModel grid = FocusedGrid();
    for (const Action& step : row.before) step(grid);
    // Flushes whatever the setup steps invalidated, so only the act's repaints are compared.
    Repaint(grid);
    row.act(grid);
    EXPECT_EQ(Describe(Repaint(grid, row.active)), Describe(row.repainted));
    // Repaint took every invalid cell, so none may be left.
    EXPECT_FALSE(grid.HasInvalidCells());
  }
}

TEST(GridModel, StartsWithTheFirstDataCellSelectedAndNothingToRepaint) {
  GridModel grid;
  EXPECT_EQ(grid.Selection(), (TGridRect{0, 1, 0, 1}));
  EXPECT_FALSE(grid.Focused());
  EXPECT_FALSE(grid.HasInvalidCells());
  // StateOf's last argument adds gdFocused to the selected current cell. (0,0), in the header row,
  // is fixed and not selected.
  EXPECT_EQ(grid.StateOf(0, 1, false).Items(), gdSelected);
  EXPECT_EQ(grid.StateOf(0, 1, true).Items(), gdSelected | gdFocused);
  EXPECT_EQ(grid.StateOf(0, 0, false).Items(), gdFixed);
}

// Each column is 17 pixels and each row 19, the last of each being the line. CellRect leaves the
// line out, yet a hit on x 16 goes to column 0 and x 17 starts column 1. (408,150) lands in
// (24,7), since 408/17 is 24 and 150/19 rounds down to 7.
TEST(GridModel, CellRectanglesAndHitTestsLeaveOutTheLines) {
  GridModel grid;
  EXPECT_EQ(grid.CellRect(0, 0), (Rect{0, 0, 16, 18}));
  EXPECT_EQ(grid.CellRect(1, 0), (Rect{17, 0, 33, 18}));
  EXPECT_EQ(grid.CellRect(24, 0), (Rect{408, 0, 424, 18}));
  EXPECT_EQ(grid.CellRect(46, 0), (Rect{782, 0, 798, 18}));
  EXPECT_EQ(grid.CellRect(47, 0), (Rect{799, 0, 815, 18}));
  EXPECT_EQ(grid.CellRect(0, 1), (Rect{0, 19, 16, 37}));
  EXPECT_EQ(grid.CellRect(47, 7), (Rect{799, 133, 815, 151}));

  struct Hit {
    Point point;
    bool hit;
    GridCoord cell;
  };
  const Hit hits[] = {
      {{0, 0}, true, {0, 0}},     {{16, 5}, true, {0, 0}},    {{17, 5}, true, {1, 0}},    {{5, 18}, true, {0, 0}},
      {{5, 19}, true, {0, 1}},    {{815, 151}, true, {47, 7}}, {{816, 10}, false, {}},     {{10, 152}, false, {}},
      {{-1, 10}, false, {}},      {{10, -1}, false, {}},       {{408, 150}, true, {24, 7}},
  };
  for (const Hit& h : hits) {
    SCOPED_TRACE(std::to_string(h.point.x) + "," + std::to_string(h.point.y));
    GridCoord cell{-5, -5};
    EXPECT_EQ(grid.CellAt(h.point, cell), h.hit);
    if (h.hit) {
      EXPECT_EQ(cell, h.cell);
    }
  }

  // x 16..17 and y 18..19 cross the first lines, giving four cells column by column. The whole 816
  // by 152 pixels covers 48 times 8 cells, that is 384.
  EXPECT_EQ(Describe(grid.CellsIn({16, 18, 18, 20})), "(0,0)(0,1)(1,0)(1,1)");
  EXPECT_EQ(grid.CellsIn({0, 0, 816, 152}).size(), 384u);
}

TEST(GridModel, PaintingLeavesTheCellsToTheHandlerAndDrawsOnlyTheLines) {
  GridModel grid;
  GridPixelCanvas canvas(GridModel::kGridWidth, GridModel::kGridHeight);
  constexpr TColor kCellColour = 0x123456;
  const Rect whole{0, 0, GridModel::kGridWidth, GridModel::kGridHeight};
  grid.PaintLines(canvas, whole);
  grid.PaintCells(grid.CellsIn(whole), false, [&](int32_t, int32_t, const Rect& rect, TGridDrawState) {
    canvas.SetBrushColor(kCellColour);
    canvas.FillRect(rect);
  });
  for (int y = 0; y < GridModel::kGridHeight; ++y) {
    for (int x = 0; x < GridModel::kGridWidth; ++x) {
      const bool vertical_line = x % 17 == 16;
      const bool horizontal_line = y % 19 == 18;
      // Only the header row, y 0 to 18 including its own line, gets black lines. Every line below
      // it is silver, column 0's included.
      const TColor expected = !vertical_line && !horizontal_line ? kCellColour : y <= 18 ? clBlack : clSilver;
      if (canvas.Pixel(x, y) != expected) {
        ADD_FAILURE() << "pixel " << x << "," << y << " is " << std::hex << canvas.Pixel(x, y);
        return;
      }
    }
  }
  EXPECT_TRUE(canvas.Texts().empty());
}

TEST(GridModel, LinesArePaintedOnlyWhereTheAreaAsks) {
  GridModel grid;
  GridPixelCanvas canvas(GridModel::kGridWidth, GridModel::kGridHeight);
  // CellRect(5,3) and CellRect(0,0) stop short of their lines, so neither area paints any.
  // {0,0,17,19} takes in x 16 and y 18, but not (16,20), which lies on row 1's part of that line.
  grid.PaintLines(canvas, grid.CellRect(5, 3));  // a cell's rectangle meets none of the lines
  grid.PaintLines(canvas, grid.CellRect(0, 0));
  EXPECT_EQ(canvas.Pixel(16, 0), GridPixelCanvas::kUnpainted);
  grid.PaintLines(canvas, {0, 0, 17, 19});
  EXPECT_EQ(canvas.Pixel(16, 0), clBlack);
  EXPECT_EQ(canvas.Pixel(0, 18), clBlack);
  EXPECT_EQ(canvas.Pixel(16, 20), GridPixelCanvas::kUnpainted);
  EXPECT_EQ(canvas.Pixel(5 * 17 + 16, 3 * 19 + 5), GridPixelCanvas::kUnpainted);
}

TEST(GridModel, ALargerClientAreaShowsTheGridColourPastTheCells) {
  GridModel grid;
  // Past the 816 by 152 pixels of cells the canvas takes clWindow. PaintLines leaves the inside of
  // cell (5,5) alone, and a point out there hits no cell.
  grid.SetClientSize(900, 200);
  GridPixelCanvas canvas(900, 200);
  grid.PaintLines(canvas, {0, 0, 900, 200});
  EXPECT_EQ(canvas.Pixel(850, 10), clWindow);
  EXPECT_EQ(canvas.Pixel(10, 180), clWindow);
  EXPECT_EQ(canvas.Pixel(5, 5), GridPixelCanvas::kUnpainted);
  GridCoord cell;
  EXPECT_FALSE(grid.CellAt({850, 10}, cell));
}

TEST(GridModel, CellTextsAreKeptAndOutOfRangeCellsAreRefused) {
  GridModel grid;
  grid.SetCell(47, 7, "X");
  EXPECT_EQ(grid.Cell(47, 7), "X");
  EXPECT_EQ(grid.Cell(0, 0), "");
  EXPECT_THROW(grid.SetCell(48, 0, "X"), std::out_of_range);
  EXPECT_THROW(grid.Cell(0, 8), std::out_of_range);
  EXPECT_THROW(grid.Cell(-1, 0), std::out_of_range);
  // A selection reaching column 48 throws and leaves the initial selection (0,1) in place.
  EXPECT_THROW(grid.SetSelection({0, 0, 48, 1}), std::out_of_range);
  EXPECT_EQ(grid.Selection(), (TGridRect{0, 1, 0, 1}));
}

}  // namespace
}  // namespace tavorin
