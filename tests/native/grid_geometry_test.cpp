#include "platform/gui/grid_geometry.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/native/grid_pixel_canvas.h"
#include "tests/native/grid_test_shape.h"

namespace tavorin {
namespace {

std::string Describe(const GridGeometry::Cells& cells) {
  std::string text;
  for (const GridCoord& c : cells) text += "(" + std::to_string(c.Col) + "," + std::to_string(c.Row) + ")";
  return text.empty() ? "none" : text;
}

const auto kNoCells = [](const Rect&) { return false; };
const auto kAllCells = [](const Rect&) { return true; };
const GridGeometry::StateOf kPlain = [](int32_t, int32_t) { return TGridDrawState{}; };
const GridGeometry::DrawCellHandler kDrawNothing = [](int32_t, int32_t, const Rect&, TGridDrawState) {};

TEST(GridGeometry, CellRectanglesAndHitTestsLeaveOutTheLines) {
  const GridGeometry grid(kScheduleShape);
  EXPECT_EQ(grid.GridWidth(), 816);
  EXPECT_EQ(grid.GridHeight(), 152);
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
    SCOPED_TRACE(std::to_string(h.point.X) + "," + std::to_string(h.point.Y));
    GridCoord cell{-5, -5};
    EXPECT_EQ(grid.CellAt(h.point, cell), h.hit);
    if (h.hit) {
      EXPECT_EQ(cell, h.cell);
    }
  }

  EXPECT_EQ(Describe(grid.CellsIn({16, 18, 18, 20})), "(0,0)(0,1)(1,0)(1,1)");
  EXPECT_EQ(grid.CellsIn({0, 0, 816, 152}).size(), 384u);
}

TEST(GridGeometry, PointsPastTheGridLieOnCellsBeyondIt) {
  const GridGeometry grid(kScheduleShape);
  struct Case {
    Point point;
    GridCoord cell;
  };
  const Case cases[] = {
      {{2 * 17 + 1, 19 + 1}, {2, 1}}, {{900, 25}, {52, 1}}, {{-40, -40}, {-3, -3}},
      {{-1, -1}, {-1, -1}},           {{-17, 0}, {-1, 0}},  {{-18, 0}, {-2, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.point.X) + "," + std::to_string(c.point.Y));
    EXPECT_EQ(grid.CellUnder(c.point), c.cell);
  }
}

TEST(GridGeometry, APageIsTheRowsThatFitWhollyLessOne) {
  GridGeometry grid(kScheduleShape);
  EXPECT_EQ(grid.PageRows(), 6);
  grid.SetClientSize(816, 4 * 19 + 18);  // rows 0 to 4 fit wholly
  EXPECT_EQ(grid.PageRows(), 3);
  grid.SetClientSize(816, 30);
  EXPECT_EQ(grid.PageRows(), 1);
}

TEST(GridGeometry, PaintingLeavesTheCellsToTheHandlerAndDrawsOnlyTheLines) {
  const GridGeometry grid(kScheduleShape);
  GridPixelCanvas canvas(grid.GridWidth(), grid.GridHeight());
  constexpr TColor kCellColour = 0x123456;
  grid.PaintArea(canvas, {0, 0, grid.GridWidth(), grid.GridHeight()}, kAllCells, kPlain,
                 [&](int32_t, int32_t, const Rect& rect, TGridDrawState) {
                   canvas.SetBrushColor(kCellColour);
                   canvas.FillRect(rect);
                 });
  for (int y = 0; y < grid.GridHeight(); ++y) {
    for (int x = 0; x < grid.GridWidth(); ++x) {
      const bool vertical_line = x % 17 == 16;
      const bool horizontal_line = y % 19 == 18;
      const TColor expected = !vertical_line && !horizontal_line ? kCellColour : y <= 18 ? clBlack : clSilver;
      if (canvas.Pixel(x, y) != expected) {
        ADD_FAILURE() << "pixel " << x << "," << y << " is " << std::hex << canvas.Pixel(x, y);
        return;
      }
    }
  }
  EXPECT_TRUE(canvas.Texts().empty());
}

TEST(GridGeometry, ThePaintPassDrawsTheCellsTheWindowWantsInTheirStates) {
  const GridGeometry grid(kScheduleShape);
  GridPixelCanvas canvas(grid.GridWidth(), grid.GridHeight());
  const Rect wanted = grid.CellRect(3, 3);
  std::string drawn;
  grid.PaintArea(
      canvas, {0, 0, 816, 152},
      [&](const Rect& r) { return r.Left <= wanted.Left && wanted.Left < r.Right && r.Top <= wanted.Top && wanted.Top < r.Bottom; },
      [](int32_t col, int32_t row) { return TGridDrawState(col == 3 && row == 3 ? gdSelected : 0); },
      [&](int32_t col, int32_t row, const Rect& rect, TGridDrawState state) {
        EXPECT_EQ(rect, grid.CellRect(col, row));
        drawn += "(" + std::to_string(col) + "," + std::to_string(row) + (state.Contains(gdSelected) ? " selected)" : ")");
      });
  EXPECT_EQ(drawn, "(3,3 selected)");
}

TEST(GridGeometry, LinesArePaintedOnlyWhereTheAreaAsks) {
  const GridGeometry grid(kScheduleShape);
  GridPixelCanvas canvas(grid.GridWidth(), grid.GridHeight());
  const auto lines = [&](const Rect& area) { grid.PaintArea(canvas, area, kNoCells, kPlain, kDrawNothing); };
  lines(grid.CellRect(5, 3));  // a cell's rectangle meets none of the lines
  lines(grid.CellRect(0, 0));
  EXPECT_EQ(canvas.Pixel(16, 0), GridPixelCanvas::kUnpainted);
  lines({0, 0, 17, 19});
  EXPECT_EQ(canvas.Pixel(16, 0), clBlack);
  EXPECT_EQ(canvas.Pixel(0, 18), clBlack);
  EXPECT_EQ(canvas.Pixel(16, 20), GridPixelCanvas::kUnpainted);
  EXPECT_EQ(canvas.Pixel(5 * 17 + 16, 3 * 19 + 5), GridPixelCanvas::kUnpainted);
}

TEST(GridGeometry, ALargerClientAreaShowsTheGridColourPastTheCells) {
  GridGeometry grid(kScheduleShape);
  grid.SetClientSize(900, 200);
  GridPixelCanvas canvas(900, 200);
  grid.PaintArea(canvas, {0, 0, 900, 200}, kNoCells, kPlain, kDrawNothing);
  EXPECT_EQ(canvas.Pixel(850, 10), clWindow);
  EXPECT_EQ(canvas.Pixel(10, 180), clWindow);
  EXPECT_EQ(canvas.Pixel(5, 5), GridPixelCanvas::kUnpainted);
  GridCoord cell;
  EXPECT_FALSE(grid.CellAt({850, 10}, cell));
}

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
