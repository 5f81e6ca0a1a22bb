/*
 * Tracks the anchor, current cell, drag, focus and wheel state of a grid whose shape can change,
 * all in cell coordinates, so the caller turns pointer positions into cells and supplies the page
 * size. Each move goes through ChangeSelection and comes back as a Change: repaint lists the cells
 * to redraw, entered the data cells brought into the selected state. Nothing is marked or painted
 * here; StateOf gives a painter a cell's flags, and focus changes return the selected cells to
 * redraw.
 */
#include "platform/gui/grid_selection.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace tavorin {
namespace {

constexpr int kWheelNotch = 120;

}  // namespace

// Both ends start on the first data cell, a one-cell selection.
GridSelection::GridSelection(const GridShape& shape) : shape_(shape), anchor_(FirstDataCell()), current_(anchor_) {}

void GridSelection::SetShape(const GridShape& shape) {
  // Changing the fixed counts restarts the selection at the first data cell; otherwise each end is
  // only pulled back inside the new bounds, so with 10 columns shrinking to 6 column 8 becomes
  // column 5.
  const bool fixed_changed = shape.FixedCols != shape_.FixedCols || shape.FixedRows != shape_.FixedRows;
  shape_ = shape;
  if (fixed_changed) {
    anchor_ = current_ = FirstDataCell();
    return;
  }
  const auto keep_inside = [&](GridCoord& cell) {
    cell.Col = std::min(cell.Col, shape_.ColCount - 1);
    cell.Row = std::min(cell.Row, shape_.RowCount - 1);
  };
  keep_inside(anchor_);
  keep_inside(current_);
}

TGridRect GridSelection::Selection() const {
  return {std::min(anchor_.Col, current_.Col), std::min(anchor_.Row, current_.Row),
          std::max(anchor_.Col, current_.Col), std::max(anchor_.Row, current_.Row)};
}

GridSelection::Cells GridSelection::Set(const TGridRect& selection) {
  if (!shape_.Contains({selection.Left, selection.Top}) || !shape_.Contains({selection.Right, selection.Bottom}))
    throw std::out_of_range("Grid index out of range");
  // Only the repaint list is returned; the cells that entered are dropped.
  return ChangeSelection({selection.Left, selection.Top}, {selection.Right, selection.Bottom}).repaint;
}

GridCoord GridSelection::NearestDataCell(GridCoord cell) const {
  return {std::clamp(cell.Col, shape_.FixedCols, shape_.ColCount - 1),
          std::clamp(cell.Row, shape_.FixedRows, shape_.RowCount - 1)};
}

GridSelection::Change GridSelection::Press(GridCoord cell, bool shift) {
  // A press on a cell that is not a data cell changes nothing and starts no drag.
  if (!shape_.IsDataCell(cell)) return {};
  dragging_ = true;
  return shift ? MoveAnchor(cell) : MoveCurrent(cell, true);
}

GridSelection::Change GridSelection::Drag(GridCoord cell) {
  if (!dragging_) return {};
  // Past the data cells (over the header, outside the window) the selection follows the
  // nearest one, as far as the pointer has gone.
  const GridCoord nearest = NearestDataCell(cell);
  // A move that leaves the anchor where it is returns an empty Change.
  if (nearest == anchor_) return {};
  return MoveAnchor(nearest);
}

GridSelection::Change GridSelection::Release(GridCoord cell) {
  // Drag runs first, while dragging_ is still set, so the release position still moves the anchor.
  Change change = Drag(cell);
  dragging_ = false;
  return change;
}

// page_rows comes from the caller, as from GridGeometry::PageRows; every target is then clamped
// into the data cells, so PageDown by 6 from row 5 of 8 stops at row 7.
GridSelection::Change GridSelection::Key(GridKey key, bool shift, int page_rows) {
  GridCoord target = current_;
  switch (key) {
    case GridKey::kLeft: --target.Col; break;
    case GridKey::kRight: ++target.Col; break;
    case GridKey::kUp: --target.Row; break;
    case GridKey::kDown: ++target.Row; break;
    case GridKey::kHome: target.Col = shape_.FixedCols; break;
    case GridKey::kEnd: target.Col = shape_.ColCount - 1; break;
    case GridKey::kPageUp: target.Row -= page_rows; break;
    case GridKey::kPageDown: target.Row += page_rows; break;
  }
  target = NearestDataCell(target);
  if (target == current_) return {};
  // Shift keeps the anchor so the selection stretches; without it the anchor follows.
  return MoveCurrent(target, !shift);
}

GridSelection::Change GridSelection::Wheel(int delta) {
  if (!focused_) return {};
  Change change;
  wheel_remainder_ += delta;
  // Whole notches of 120 are spent one at a time and the rest kept; a notch at the first data row
  // or the last row is used up without a move.
  while (std::abs(wheel_remainder_) >= kWheelNotch) {
    const bool up = wheel_remainder_ > 0;
    wheel_remainder_ += up ? -kWheelNotch : kWheelNotch;
    GridCoord target = current_;
    if (up && target.Row > shape_.FixedRows) {
      --target.Row;
    } else if (!up && target.Row < shape_.RowCount - 1) {
      ++target.Row;
    } else {
      continue;
    }
    const Change moved = MoveCurrent(target, true);
    // Each notch's change is appended, so repaint can name a cell more than once.
    change.repaint.insert(change.repaint.end(), moved.repaint.begin(), moved.repaint.end());
    change.entered.insert(change.entered.end(), moved.entered.begin(), moved.entered.end());
  }
  return change;
}

GridSelection::Cells GridSelection::FocusGained() {
  focused_ = true;
  return SelectedCells();
}

GridSelection::Cells GridSelection::FocusLost() {
  focused_ = false;
  return SelectedCells();
}

GridSelection::Change GridSelection::MoveAnchor(GridCoord anchor) { return ChangeSelection(anchor, current_); }

GridSelection::Change GridSelection::MoveCurrent(GridCoord current, bool move_anchor) {
  const GridCoord old_current = current_;
  Change change = ChangeSelection(move_anchor ? current : anchor_, current);
  // The cell moved to is repainted, and so brought into the selected state, even when it
  // was selected already.
  change.repaint.push_back(old_current);
  change.repaint.push_back(current);
  if (shape_.IsDataCell(current) && std::find(change.entered.begin(), change.entered.end(), current) == change.entered.end())
    change.entered.push_back(current);
  return change;
}

GridSelection::Change GridSelection::ChangeSelection(GridCoord anchor, GridCoord current) {
  const TGridRect old_selection = Selection();
  anchor_ = anchor;
  current_ = current;
  const TGridRect new_selection = Selection();
  Change change;
  // Only cells inside the bounding box of old and new rectangles can flip; from columns 2..4 to
  // 3..5 on one row, columns 2 and 5 are repainted and only column 5 entered.
  for (int32_t col = std::min(old_selection.Left, new_selection.Left);
       col <= std::max(old_selection.Right, new_selection.Right); ++col) {
    for (int32_t row = std::min(old_selection.Top, new_selection.Top);
         row <= std::max(old_selection.Bottom, new_selection.Bottom); ++row) {
      const bool was_in = old_selection.Contains(col, row);
      const bool is_in = new_selection.Contains(col, row);
      if (was_in == is_in) continue;
      change.repaint.push_back({col, row});
      if (is_in && shape_.IsDataCell({col, row})) change.entered.push_back({col, row});
    }
  }
  return change;
}

// Every cell of the rectangle, header cells included, column by column.
GridSelection::Cells GridSelection::SelectedCells() const {
  const TGridRect selection = Selection();
  Cells cells;
  for (int32_t col = selection.Left; col <= selection.Right; ++col)
    for (int32_t row = selection.Top; row <= selection.Bottom; ++row) cells.push_back({col, row});
  return cells;
}

TGridDrawState GridSelection::StateOf(int32_t col, int32_t row, bool active) const {
  uint8_t items = 0;
  if (shape_.IsFixed({col, row})) items |= gdFixed;
  if (Selection().Contains(col, row)) items |= gdSelected;
  // gdFocused needs both an active window and the current cell; flags combine.
  if (active && current_ == GridCoord{col, row}) items |= gdFocused;
  return items;
}

}  // namespace tavorin
