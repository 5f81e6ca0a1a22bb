#pragma once
// The string grid without its window: the fixed shape of the schedule grid, its cell texts,
// selection, anchor, current cell and focus, the rules by which the user's input moves them,
// which cells each change leaves to repaint, and the paint pass. The control forwards its
// window's messages here; native tests drive it directly.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/gui/canvas.h"
#include "platform/gui/geometry.h"
#include "platform/gui/grid_types.h"

namespace tavorin {

/// The keys that move the current cell.
enum class GridKey { kLeft, kRight, kUp, kDown, kHome, kEnd, kPageUp, kPageDown };

class GridModel {
 public:
  static constexpr int32_t kColCount = 48;
  static constexpr int32_t kRowCount = 8;
  static constexpr int32_t kFixedRows = 1;
  static constexpr int32_t kFixedCols = 0;
  static constexpr int kDefaultColWidth = 16;
  static constexpr int kDefaultRowHeight = 18;
  static constexpr int kGridLineWidth = 1;
  /// The sunken edge around the client area, on each side.
  static constexpr int kBorderWidth = 2;
  /// Every cell with the line that follows it, the client area the whole grid needs.
  static constexpr int kGridWidth = kColCount * (kDefaultColWidth + kGridLineWidth);
  static constexpr int kGridHeight = kRowCount * (kDefaultRowHeight + kGridLineWidth);
  /// The colour of the lines around header cells and of those between data cells.
  static constexpr TColor kFixedLineColor = clBlack;
  static constexpr TColor kLineColor = clSilver;

  /// What the paint pass calls for each cell it paints: column, row, the cell's rectangle in
  /// client coordinates without its lines, and its state.
  using DrawCellHandler = std::function<void(int32_t col, int32_t row, const Rect& rect, TGridDrawState state)>;
  /// Cells brought into the selected state by one change, data cells only, each once.
  using Cells = std::vector<GridCoord>;

  GridModel();

  /// The client area, which decides how far a page key moves and what is painted past the
  /// cells; at first exactly the grid's size.
  void SetClientSize(int width, int height);

  /// The text of a cell; setting it marks the cell for repainting.
  const std::string& Cell(int32_t col, int32_t row) const;
  void SetCell(int32_t col, int32_t row, const std::string& text);

  /// The rectangle between anchor and current cell, bounds inclusive.
  TGridRect Selection() const;
  /// Makes the rectangle's top-left corner the anchor and its bottom-right corner the current
  /// cell; marks the cells whose selected state changes and returns the data cells that
  /// entered it.
  Cells SetSelection(const TGridRect& selection);
  GridCoord Anchor() const { return anchor_; }
  GridCoord Current() const { return current_; }

  /// The cell that a client point lies on, a line counting with the cell before it; false
  /// when the point lies on no cell.
  bool CellAt(Point point, GridCoord& cell) const;
  /// A cell's rectangle in client coordinates, without its lines.
  Rect CellRect(int32_t col, int32_t row) const;
  /// Every cell whose rectangle or lines meet `area`, column by column.
  Cells CellsIn(const Rect& area) const;

  /// A press of the left button at a client point, with or without Shift; starts a drag when
  /// it lands on a data cell. Returns the cells it brings into the selected state.
  Cells Press(Point point, bool shift);
  /// The pointer moved to a client point while the button is held.
  Cells Drag(Point point);
  /// The button went up at a client point: the last move of a drag, which ends it.
  Cells Release(Point point);
  /// The drag ends where it is (the window lost the mouse).
  void CancelDrag() { dragging_ = false; }
  bool Dragging() const { return dragging_; }
  /// A key that moves the current cell, with or without Shift.
  Cells Key(GridKey key, bool shift);
  /// The wheel turned by `delta` (120 a notch, positive away from the user); only while the
  /// grid has the focus, a row a notch.
  Cells Wheel(int delta);

  /// The grid got or lost the keyboard focus: its selection is repainted.
  void FocusGained();
  void FocusLost();
  bool Focused() const { return focused_; }

  /// The state a cell is painted in now; `active` says whether the grid is its window's
  /// active control, which shows the current cell focused.
  TGridDrawState StateOf(int32_t col, int32_t row, bool active) const;
  /// True when some cell waits to be repainted.
  bool HasInvalidCells() const;
  /// The cells marked for repainting since the last call, column by column; clears the marks.
  Cells TakeInvalidCells();
  /// Draws the grid lines and the background past the cells that meet `area`.
  void PaintLines(Canvas& canvas, const Rect& area) const;
  /// Calls `draw_cell` for each of `cells` with its rectangle and state (`active` as for
  /// StateOf); the grid itself paints nothing inside a cell.
  void PaintCells(const Cells& cells, bool active, const DrawCellHandler& draw_cell) const;

 private:
  static bool IsDataCell(GridCoord cell) { return cell.Row >= kFixedRows && cell.Col >= kFixedCols; }
  static size_t IndexOf(int32_t col, int32_t row) { return static_cast<size_t>(col) * kRowCount + row; }
  static void CheckCell(int32_t col, int32_t row);
  GridCoord NearestDataCell(Point point) const;
  // Selection moves: each marks what changes and returns the data cells brought in.
  Cells MoveAnchor(GridCoord anchor);
  Cells MoveCurrent(GridCoord current, bool move_anchor);
  Cells ChangeSelection(GridCoord anchor, GridCoord current);
  void Invalidate(GridCoord cell) { invalid_[IndexOf(cell.Col, cell.Row)] = true; }
  void InvalidateSelection();

  std::vector<std::string> texts_;
  std::vector<bool> invalid_;
  GridCoord anchor_{kFixedCols, kFixedRows};
  GridCoord current_{kFixedCols, kFixedRows};
  int client_width_ = kGridWidth;
  int client_height_ = kGridHeight;
  int wheel_remainder_ = 0;
  bool dragging_ = false;
  bool focused_ = false;
};

}  // namespace tavorin
