/*
 * Computes where cells and lines lie for a GridShape whose cells all have the default size, each
 * followed by a one-pixel line, so a pitch is a cell's size plus one. Hit tests divide a client
 * point by the pitch. CellsIn tests cells against an area, and PageRows derives a page from the
 * client height set by SetClientSize. PaintArea paints lines and background itself, keeps the
 * cells meeting the area that `wanted` accepts, and hands each to the draw handler with the state
 * from `state_of`.
 */
#include "platform/gui/grid_geometry.h"

#include <algorithm>

namespace tavorin {
namespace {

bool Meets(const Rect& a, const Rect& b) {
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

// Floor division, so that a point left of or above the client area lies before cell 0.
int CellIndex(int pixel, int pitch) { return pixel >= 0 ? pixel / pitch : -1 - (-pixel - 1) / pitch; }

}  // namespace

GridGeometry::GridGeometry(const GridShape& shape)
    : shape_(shape), client_width_(GridWidth()), client_height_(GridHeight()) {}

void GridGeometry::SetClientSize(int width, int height) {
  client_width_ = width;
  client_height_ = height;
}

// The bound is the smaller of client area and grid, so a point past the last cell, or outside a
// client area smaller than the grid, hits nothing; the point is then never negative, so
// CellUnder's floor division gives plain division.
bool GridGeometry::CellAt(Point point, GridCoord& cell) const {
  if (point.X < 0 || point.Y < 0 || point.X >= std::min(client_width_, GridWidth()) ||
      point.Y >= std::min(client_height_, GridHeight()))
    return false;
  cell = CellUnder(point);
  return true;
}

GridCoord GridGeometry::CellUnder(Point point) const {
  return {CellIndex(point.X, ColPitch()), CellIndex(point.Y, RowPitch())};
}

Rect GridGeometry::CellRect(int32_t col, int32_t row) const {
  const int left = col * ColPitch();
  const int top = row * RowPitch();
  return {left, top, left + shape_.DefaultColWidth, top + shape_.DefaultRowHeight};
}

Rect GridGeometry::WithLines(int32_t col, int32_t row) const {
  Rect rect = CellRect(col, row);
  rect.Right += kGridLineWidth;
  rect.Bottom += kGridLineWidth;
  return rect;
}

GridGeometry::Cells GridGeometry::CellsIn(const Rect& area) const {
  Cells cells;
  for (int32_t col = 0; col < shape_.ColCount; ++col) {
    for (int32_t row = 0; row < shape_.RowCount; ++row) {
      // Every cell of the shape is tested, so the cost grows with ColCount times RowCount whatever
      // the area's size.
      if (Meets(WithLines(col, row), area)) cells.push_back({col, row});
    }
  }
  return cells;
}

int GridGeometry::PageRows() const {
  // With 18-pixel rows (pitch 19) and a client height of 100, (100 - 18) / 19 is 4, the last row
  // whose whole height fits; one fixed row leaves a page of 3. A height below one row truncates
  // toward zero, and the max keeps the page at one.
  const int last_full_row = std::min(shape_.RowCount - 1, (client_height_ - shape_.DefaultRowHeight) / RowPitch());
  return std::max(1, last_full_row - shape_.FixedRows);
}

void GridGeometry::PaintArea(Canvas& canvas, const Rect& area, const std::function<bool(const Rect&)>& wanted,
                             const StateOf& state_of, const DrawCellHandler& draw_cell) const {
  PaintLines(canvas, area);
  Cells cells;
  for (const GridCoord& cell : CellsIn(area)) {
    if (wanted(WithLines(cell.Col, cell.Row))) cells.push_back(cell);
  }
  PaintCells(cells, state_of, draw_cell);
}

void GridGeometry::PaintLines(Canvas& canvas, const Rect& area) const {
  // Empty rectangles and those missing the area are skipped, so only strips the paint area touches
  // are filled.
  const auto fill = [&](const Rect& rect, TColor color) {
    if (rect.Width() <= 0 || rect.Height() <= 0 || !Meets(rect, area)) return;
    canvas.SetBrushColor(color);
    canvas.FillRect(rect);
  };
  const int grid_width = GridWidth();
  const int grid_height = GridHeight();
  // Lines within the fixed rows and columns are the header's; the rest lie between data cells.
  const int fixed_bottom = shape_.FixedRows * RowPitch();
  const int fixed_right = shape_.FixedCols * ColPitch();
  for (int32_t col = 0; col < shape_.ColCount; ++col) {
    const int x = col * ColPitch() + shape_.DefaultColWidth;
    if (col < shape_.FixedCols) {
      fill({x, 0, x + kGridLineWidth, grid_height}, kFixedLineColor);
    } else {
      fill({x, 0, x + kGridLineWidth, fixed_bottom}, kFixedLineColor);
      fill({x, fixed_bottom, x + kGridLineWidth, grid_height}, kLineColor);
    }
  }
  for (int32_t row = 0; row < shape_.RowCount; ++row) {
    const int y = row * RowPitch() + shape_.DefaultRowHeight;
    if (row < shape_.FixedRows) {
      fill({0, y, grid_width, y + kGridLineWidth}, kFixedLineColor);
    } else {
      fill({0, y, fixed_right, y + kGridLineWidth}, kFixedLineColor);
      fill({fixed_right, y, grid_width, y + kGridLineWidth}, kLineColor);
    }
  }
  // A client area larger than the grid shows the grid's colour past the last cells.
  fill({grid_width, 0, client_width_, client_height_}, clWindow);
  // The bottom strip stops at the grid's width, leaving the lower right corner to the strip above;
  // each strip is empty, and skipped, when the client area is no larger than the grid in that
  // direction.
  fill({0, grid_height, std::min(client_width_, grid_width), client_height_}, clWindow);
}

void GridGeometry::PaintCells(const Cells& cells, const StateOf& state_of, const DrawCellHandler& draw_cell) const {
  for (const GridCoord& cell : cells) draw_cell(cell.Col, cell.Row, CellRect(cell.Col, cell.Row), state_of(cell.Col, cell.Row));
}

}  // namespace tavorin
