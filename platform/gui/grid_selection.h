#pragma once
// The string grid's selection rules: the anchor, the current cell and the focus, how the
// user's presses, drags, keys and wheel move them, which cells each change leaves to repaint,
// and which data cells the user's input brings into the selected state. Cells only: the
// geometry turns pixels into cells.

#include <cstdint>
#include <vector>

#include "platform/gui/grid_types.h"

namespace tavorin {

/// The keys that move the current cell.
enum class GridKey { kLeft, kRight, kUp, kDown, kHome, kEnd, kPageUp, kPageDown };

class GridSelection {
 public:
  using Cells = std::vector<GridCoord>;
  /// What one input changed: the cells whose state changed, to repaint, and the data cells it
  /// brought into the selected state, each once.
  struct Change {
    Cells repaint;
    Cells entered;
  };

  /// The first data cell of `shape` selected.
  explicit GridSelection(const GridShape& shape);

  /// A new shape: a change of the fixed columns or rows selects the first data cell, a change
  /// of the counts keeps the selection's corners within the grid. The whole grid repaints.
  void SetShape(const GridShape& shape);

  /// The rectangle between anchor and current cell, bounds inclusive.
  TGridRect Selection() const;
  /// Makes the rectangle's top-left corner the anchor and its bottom-right corner the current
  /// cell (std::out_of_range for corners outside the grid); returns the cells whose selected
  /// state changes. Not input: it brings no cell in.
  Cells Set(const TGridRect& selection);
  GridCoord Current() const { return current_; }

  /// A press of the left button on a cell, with or without Shift; on a data cell it starts a
  /// drag, on a fixed cell it does nothing.
  Change Press(GridCoord cell, bool shift);
  /// The pointer moved, the button held, over `cell`, which may lie outside the data cells or
  /// the grid: the selection follows the nearest data cell.
  Change Drag(GridCoord cell);
  /// The button went up over `cell`: the last move of a drag, which ends it.
  Change Release(GridCoord cell);
  /// The drag ends where it is (the window lost the mouse).
  void CancelDrag() { dragging_ = false; }
  /// A key that moves the current cell, with or without Shift; a page is `page_rows` rows.
  Change Key(GridKey key, bool shift, int page_rows);
  /// The wheel turned by `delta` (120 a notch, positive away from the user); only while the
  /// grid has the focus, a row a notch.
  Change Wheel(int delta);

  /// The grid got or lost the keyboard focus; returns the cells of the selection, to repaint.
  Cells FocusGained();
  Cells FocusLost();

  /// The state a cell is painted in now; `active` says whether the grid is its window's
  /// active control, which shows the current cell focused.
  TGridDrawState StateOf(int32_t col, int32_t row, bool active) const;

 private:
  GridCoord FirstDataCell() const { return {shape_.FixedCols, shape_.FixedRows}; }
  GridCoord NearestDataCell(GridCoord cell) const;
  Change MoveAnchor(GridCoord anchor);
  Change MoveCurrent(GridCoord current, bool move_anchor);
  Change ChangeSelection(GridCoord anchor, GridCoord current);
  Cells SelectedCells() const;

  GridShape shape_;
  GridCoord anchor_;
  GridCoord current_;
  int wheel_remainder_ = 0;
  bool dragging_ = false;
  bool focused_ = false;
};

}  // namespace tavorin
