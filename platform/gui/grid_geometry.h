#pragma once
// The string grid's pixels: where each cell and line lies for the grid's shape and client
// area, which cell a point lies on, how many rows a page is, and the paint pass, which draws
// the lines itself and leaves the inside of every cell to the draw handler.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/gui/canvas.h"
#include "platform/gui/geometry.h"
#include "platform/gui/grid_types.h"

namespace tavorin {

class GridGeometry {
 public:
  static constexpr int kGridLineWidth = 1;
  /// The sunken edge around the client area, on each side.
  static constexpr int kBorderWidth = 2;
  /// The colour of the lines around fixed cells and of those between data cells.
  static constexpr TColor kFixedLineColor = clBlack;
  static constexpr TColor kLineColor = clSilver;

  using Cells = std::vector<GridCoord>;
  /// The state a cell is to be painted in.
  using StateOf = std::function<TGridDrawState(int32_t col, int32_t row)>;
  /// What the paint pass calls for each cell it paints: column, row, the cell's rectangle in
  /// client coordinates without its lines, and its state.
  using DrawCellHandler = std::function<void(int32_t col, int32_t row, const Rect& rect, TGridDrawState state)>;

  /// The client area exactly the grid's size.
  explicit GridGeometry(const GridShape& shape);

  /// A new shape; the client area keeps its size.
  void SetShape(const GridShape& shape) { shape_ = shape; }
  /// The client area, which decides how far a page key moves and what is painted past the cells.
  void SetClientSize(int width, int height);

  /// Every cell with the line that follows it: the client area the whole grid needs.
  int GridWidth() const { return shape_.ColCount * ColPitch(); }
  int GridHeight() const { return shape_.RowCount * RowPitch(); }

  /// The cell that a client point lies on, a line counting with the cell before it; false
  /// when the point lies on no cell shown.
  bool CellAt(Point point, GridCoord& cell) const;
  /// The cell that a point would lie on if the cells went on past the grid in every direction.
  GridCoord CellUnder(Point point) const;
  /// A cell's rectangle in client coordinates, without its lines.
  Rect CellRect(int32_t col, int32_t row) const;
  /// Every cell whose rectangle or lines meet `area`, column by column.
  Cells CellsIn(const Rect& area) const;
  /// How many rows a page key moves: the data rows that fit wholly, less one, as a grid pages
  /// with its top row kept; at least one.
  int PageRows() const;

  /// Draws the lines and the background past the cells that meet `area`, then calls
  /// `draw_cell` for each cell that meets it and for which `wanted`, given the cell's
  /// rectangle with its lines, says true.
  void PaintArea(Canvas& canvas, const Rect& area, const std::function<bool(const Rect&)>& wanted,
                 const StateOf& state_of, const DrawCellHandler& draw_cell) const;
  /// Calls `draw_cell` for each of `cells` with its rectangle and state.
  void PaintCells(const Cells& cells, const StateOf& state_of, const DrawCellHandler& draw_cell) const;

 private:
  int ColPitch() const { return shape_.DefaultColWidth + kGridLineWidth; }
  int RowPitch() const { return shape_.DefaultRowHeight + kGridLineWidth; }
  Rect WithLines(int32_t col, int32_t row) const;
  void PaintLines(Canvas& canvas, const Rect& area) const;

  GridShape shape_;
  int client_width_;
  int client_height_;
};

}  // namespace tavorin
