/*
 * Tests GridGeometry, which turns a GridShape into pixel positions. It covers cell rectangles, hit
 * tests, the cells a rectangle covers and the page size for paging. It also covers a paint pass
 * that draws the grid lines itself and hands each cell the window wants repainted to a handler.
 * The paint tests draw onto a GridPixelCanvas and read single pixels back. With kTestGridShape
 * every column takes 25 pixels and every row 15, the last of each being the line, so the grid is
 * 10 columns by 7 rows.
 */
#include "platform/gui/grid_geometry.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/native/grid_pixel_canvas.h"
#include "tests/native/grid_test_shape.h"

namespace tavorin {
namespace {

// Lists coordinates in the order the geometry returns them, so the expected strings pin that order
// down as well. An empty list prints as none.
std::string Describe(const GridGeometry::Cells& cells) {
  std::string text;
  for (const GridCoord& c : cells) text += "(" + std::to_string(c.Col) + "," + std::to_string(c.Row) + ")";
  return text.empty() ? "none" : text;
}

// Stub callbacks for PaintArea. The first two answer whether a cell's rectangle needs repainting,
// kPlain gives every cell an empty state, and kDrawNothing leaves the cells untouched.
const auto kNoCells = [](const Rect&) { return false; };
const auto kAllCells = [](const Rect&) { return true; };
const GridGeometry::StateOf kPlain = [](int32_t, int32_t) { return TGridDrawState{}; };
const GridGeometry::DrawCellHandler kDrawNothing = [](int32_t, int32_t, const Rect&, TGridDrawState) {};

// A cell rectangle stops before its line, yet a hit on a line pixel goes to the cell on its left
// or above. So x 24 is column 0's line and still hits (0,0), while x 25 starts column 1.
TEST(GridGeometry, CellRectanglesAndHitTestsLeaveOutTheLines) {
  const GridGeometry grid(kTestGridShape);
  EXPECT_EQ(grid.GridWidth(), 250);
  EXPECT_EQ(grid.GridHeight(), 105);
  EXPECT_EQ(grid.CellRect(0, 0), (Rect{0, 0, 24, 14}));
  EXPECT_EQ(grid.CellRect(1, 0), (Rect{25, 0, 49, 14}));
  EXPECT_EQ(grid.CellRect(2, 0), (Rect{50, 0, 74, 14}));
  EXPECT_EQ(grid.CellRect(8, 0), (Rect{200, 0, 224, 14}));
  EXPECT_EQ(grid.CellRect(9, 0), (Rect{225, 0, 249, 14}));
  EXPECT_EQ(grid.CellRect(0, 1), (Rect{0, 15, 24, 29}));
  EXPECT_EQ(grid.CellRect(5, 3), (Rect{125, 45, 149, 59}));
  EXPECT_EQ(grid.CellRect(9, 6), (Rect{225, 90, 249, 104}));

  struct Hit {
    Point point;
    bool hit;
    GridCoord cell;
  };
  const Hit hits[] = {
      {{0, 0}, true, {0, 0}},   {{24, 5}, true, {0, 0}},    {{25, 5}, true, {1, 0}},   {{5, 14}, true, {0, 0}},
      {{5, 15}, true, {0, 1}},  {{249, 104}, true, {9, 6}}, {{250, 10}, false, {}},    {{10, 105}, false, {}},
      {{-1, 10}, false, {}},    {{10, -1}, false, {}},      {{130, 100}, true, {5, 6}},
  };
  for (const Hit& h : hits) {
    SCOPED_TRACE(std::to_string(h.point.X) + "," + std::to_string(h.point.Y));
    // Preset to a value no hit produces, so a hit that left cell unwritten would fail.
    GridCoord cell{-5, -5};
    EXPECT_EQ(grid.CellAt(h.point, cell), h.hit);
    if (h.hit) {
      EXPECT_EQ(cell, h.cell);
    }
  }

  // x 24..25 and y 14..15 straddle the first lines, which gives four cells, listed column by
  // column.
  EXPECT_EQ(Describe(grid.CellsIn({24, 14, 26, 16})), "(0,0)(0,1)(1,0)(1,1)");
  EXPECT_EQ(grid.CellsIn({0, 0, 250, 105}).size(), 70u);
}

// CellUnder rounds down for points outside the grid as well. -40/25 is -1.6, giving column -2, and
// -40/15 gives row -3. -25 lands exactly on column -1, while -26 already falls in column -2.
TEST(GridGeometry, PointsPastTheGridLieOnCellsBeyondIt) {
  const GridGeometry grid(kTestGridShape);
  struct Case {
    Point point;
    GridCoord cell;
  };
  const Case cases[] = {
      {{2 * 25 + 1, 15 + 1}, {2, 1}}, {{300, 20}, {12, 1}}, {{-40, -40}, {-2, -3}},
      {{-1, -1}, {-1, -1}},           {{-25, 0}, {-1, 0}},  {{-26, 0}, {-2, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.point.X) + "," + std::to_string(c.point.Y));
    EXPECT_EQ(grid.CellUnder(c.point), c.cell);
  }
}

// In these numbers a page is two fewer than the rows that fit wholly. 7 rows in 105 pixels give 5
// and 4 rows in 59 give 2, while the single row in 20 pixels gives 1 rather than less.
TEST(GridGeometry, APageIsTheRowsThatFitWhollyLessOne) {
  GridGeometry grid(kTestGridShape);
  EXPECT_EQ(grid.PageRows(), 5);
  grid.SetClientSize(250, 3 * 15 + 14);  // rows 0 to 3 fit wholly
  EXPECT_EQ(grid.PageRows(), 2);
  grid.SetClientSize(250, 20);
  EXPECT_EQ(grid.PageRows(), 1);
}

TEST(GridGeometry, PaintingLeavesTheCellsToTheHandlerAndDrawsOnlyTheLines) {
  const GridGeometry grid(kTestGridShape);
  GridPixelCanvas canvas(grid.GridWidth(), grid.GridHeight());
  // A colour none of the lines use, so a pixel the handler filled can be told apart from one the
  // pass drew.
  constexpr TColor kCellColour = 0x123456;
  grid.PaintArea(canvas, {0, 0, grid.GridWidth(), grid.GridHeight()}, kAllCells, kPlain,
                 [&](int32_t, int32_t, const Rect& rect, TGridDrawState) {
                   canvas.SetBrushColor(kCellColour);
                   canvas.FillRect(rect);
                 });
  for (int y = 0; y < grid.GridHeight(); ++y) {
    for (int x = 0; x < grid.GridWidth(); ++x) {
      const bool vertical_line = x % 25 == 24;
      const bool horizontal_line = y % 15 == 14;
      // Black round the fixed cells: in the fixed row and the two fixed columns.
      const bool fixed_line = y < 15 || x < 50;
      // Cell pixels must carry the handler's fill, and line pixels the colour of their part of the
      // grid, so the pass painted nothing over the cells.
      const TColor expected = !vertical_line && !horizontal_line ? kCellColour : fixed_line ? clBlack : clSilver;
      if (canvas.Pixel(x, y) != expected) {
        ADD_FAILURE() << "pixel " << x << "," << y << " is " << std::hex << canvas.Pixel(x, y);
        // Stops at the first wrong pixel, so a broken paint reports one failure instead of
        // thousands.
        return;
      }
    }
  }
  EXPECT_TRUE(canvas.Texts().empty());
}

TEST(GridGeometry, ThePaintPassDrawsTheCellsTheWindowWantsInTheirStates) {
  const GridGeometry grid(kTestGridShape);
  GridPixelCanvas canvas(grid.GridWidth(), grid.GridHeight());
  const Rect wanted = grid.CellRect(3, 3);
  std::string drawn;
  // The wants-repaint callback says yes only to the rectangle holding cell (3,3)'s top-left pixel,
  // and the state callback marks that cell selected. So exactly one handler call, with that cell's
  // own rectangle and state, is expected.
  grid.PaintArea(
      canvas, {0, 0, grid.GridWidth(), grid.GridHeight()},
      [&](const Rect& r) { return r.Left <= wanted.Left && wanted.Left < r.Right && r.Top <= wanted.Top && wanted.Top < r.Bottom; },
      [](int32_t col, int32_t row) { return TGridDrawState(col == 3 && row == 3 ? gdSelected : 0); },
      [&](int32_t col, int32_t row, const Rect& rect, TGridDrawState state) {
        EXPECT_EQ(rect, grid.CellRect(col, row));
        drawn += "(" + std::to_string(col) + "," + std::to_string(row) + (state.Contains(gdSelected) ? " selected)" : ")");
      });
  EXPECT_EQ(drawn, "(3,3 selected)");
}

TEST(GridGeometry, LinesArePaintedOnlyWhereTheAreaAsks) {
  const GridGeometry grid(kTestGridShape);
  GridPixelCanvas canvas(grid.GridWidth(), grid.GridHeight());
  const auto lines = [&](const Rect& area) { grid.PaintArea(canvas, area, kNoCells, kPlain, kDrawNothing); };
  lines(grid.CellRect(5, 3));  // a cell's rectangle meets none of the lines
  // CellRect(0,0) ends before x 24 and y 14, so this area reaches no line pixel. The wider area
  // below takes in column 0's line and row 0's line.
  lines(grid.CellRect(0, 0));
  EXPECT_EQ(canvas.Pixel(24, 0), GridPixelCanvas::kUnpainted);
  lines({0, 0, 25, 15});
  EXPECT_EQ(canvas.Pixel(24, 0), clBlack);
  EXPECT_EQ(canvas.Pixel(0, 14), clBlack);
  EXPECT_EQ(canvas.Pixel(74, 16), GridPixelCanvas::kUnpainted);  // the data part of column 2's line
  EXPECT_EQ(canvas.Pixel(5 * 25 + 24, 3 * 15 + 5), GridPixelCanvas::kUnpainted);
}

TEST(GridGeometry, ALargerClientAreaShowsTheGridColourPastTheCells) {
  GridGeometry grid(kTestGridShape);
  grid.SetClientSize(300, 150);
  GridPixelCanvas canvas(300, 150);
  grid.PaintArea(canvas, {0, 0, 300, 150}, kNoCells, kPlain, kDrawNothing);
  // Past the 250 by 105 pixels of cells the area is filled with clWindow. The cell at (5,5) stays
  // unpainted because kNoCells asks for no cell.
  EXPECT_EQ(canvas.Pixel(280, 10), clWindow);
  EXPECT_EQ(canvas.Pixel(10, 130), clWindow);
  EXPECT_EQ(canvas.Pixel(5, 5), GridPixelCanvas::kUnpainted);
  GridCoord cell;
  EXPECT_FALSE(grid.CellAt({280, 10}, cell));
}

// The default shape gives 5 columns of 65 pixels and 5 rows of 25, with a fixed column and a
// header row. Lines that bound a fixed cell are black and those between data cells are silver. So
// x 129 is black in the header row but silver further down.
TEST(GridGeometry, TheLibraryDefaultShapeHasAFixedColumnWithBlackLinesDownIt) {
  const GridGeometry grid{GridShape{}};
  EXPECT_EQ(grid.GridWidth(), 5 * 65);
  EXPECT_EQ(grid.GridHeight(), 5 * 25);
  EXPECT_EQ(grid.CellRect(1, 1), (Rect{65, 25, 129, 49}));
  GridPixelCanvas canvas(grid.GridWidth(), grid.GridHeight());
  grid.PaintArea(canvas, {0, 0, grid.GridWidth(), grid.GridHeight()}, kNoCells, kPlain, kDrawNothing);
  EXPECT_EQ(canvas.Pixel(64, 100), clBlack);   // right of the fixed column
  EXPECT_EQ(canvas.Pixel(30, 49), clBlack);    // under a fixed cell of a data row
  EXPECT_EQ(canvas.Pixel(100, 49), clSilver);  // under a data cell
  EXPECT_EQ(canvas.Pixel(129, 100), clSilver);
  EXPECT_EQ(canvas.Pixel(129, 10), clBlack);  // between two header cells
}

}  // namespace
}  // namespace tavorin
