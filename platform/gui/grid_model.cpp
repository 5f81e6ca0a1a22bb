/*
 * Keeps the texts, the selection between an anchor and a current cell, focus, drag and wheel state
 * for a grid of fixed size, and records each cell to repaint as a flag in invalid_. The input
 * methods Press, Drag, Release, Key, Wheel and SetSelection all end in ChangeSelection, which
 * marks every cell whose selected state flips and returns the data cells that entered. The caller
 * drains the marks with TakeInvalidCells, then paints with PaintLines and PaintCells, each cell's
 * flags coming from StateOf.
 */
#include "platform/gui/grid_model.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace tavorin {
namespace {

// 17 and 19 pixels, a cell plus the line after it; 48 columns take 816 pixels and 8 rows 152.
constexpr int kColPitch = GridModel::kDefaultColWidth + GridModel::kGridLineWidth;
constexpr int kRowPitch = GridModel::kDefaultRowHeight + GridModel::kGridLineWidth;
constexpr int kWheelNotch = 120;

bool Meets(const Rect& a, const Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Floor division, so that a point left of or above the client area lies before cell 0.
int CellIndex(int pixel, int pitch) { return pixel >= 0 ? pixel / pitch : -1 - (-pixel - 1) / pitch; }

}  // namespace

// Both vectors hold one entry per cell in IndexOf's column-by-column layout, starting empty and
// unmarked.
GridModel::GridModel()
    : texts_(static_cast<size_t>(kColCount) * kRowCount), invalid_(static_cast<size_t>(kColCount) * kRowCount) {}

void GridModel::SetClientSize(int width, int height) {
  client_width_ = width;
  client_height_ = height;
}

void GridModel::CheckCell(int32_t col, int32_t row) {
  if (col < 0 || col >= kColCount || row < 0 || row >= kRowCount) throw std::out_of_range("Grid index out of range");
}

const std::string& GridModel::Cell(int32_t col, int32_t row) const {
  CheckCell(col, row);
  return texts_[IndexOf(col, row)];
}

void GridModel::SetCell(int32_t col, int32_t row, const std::string& text) {
  CheckCell(col, row);
  texts_[IndexOf(col, row)] = text;
  Invalidate({col, row});
}

TGridRect GridModel::Selection() const {
  return {std::min(anchor_.Col, current_.Col), std::min(anchor_.Row, current_.Row),
          std::max(anchor_.Col, current_.Col), std::max(anchor_.Row, current_.Row)};
}

GridModel::Cells GridModel::SetSelection(const TGridRect& selection) {
  // Both corners are checked before anything changes, so an out-of-range rectangle leaves the
  // selection as it was.
  CheckCell(selection.Left, selection.Top);
  CheckCell(selection.Right, selection.Bottom);
  return ChangeSelection({selection.Left, selection.Top}, {selection.Right, selection.Bottom});
}

bool GridModel::CellAt(Point point, GridCoord& cell) const {
  if (point.x < 0 || point.y < 0 || point.x >= std::min(client_width_, kGridWidth) ||
      point.y >= std::min(client_height_, kGridHeight))
    return false;
  // Plain division suffices as the point is non-negative here; x 16 lies on the line after column
  // 0 and still gives column 0, x 17 gives column 1.
  cell = {point.x / kColPitch, point.y / kRowPitch};
  return true;
}

Rect GridModel::CellRect(int32_t col, int32_t row) const {
  return {col * kColPitch, row * kRowPitch, col * kColPitch + kDefaultColWidth, row * kRowPitch + kDefaultRowHeight};
}

GridModel::Cells GridModel::CellsIn(const Rect& area) const {
  Cells cells;
  for (int32_t col = 0; col < kColCount; ++col) {
    for (int32_t row = 0; row < kRowCount; ++row) {
      const Rect with_lines{col * kColPitch, row * kRowPitch, (col + 1) * kColPitch, (row + 1) * kRowPitch};
      if (Meets(with_lines, area)) cells.push_back({col, row});
    }
  }
  return cells;
}

// Clamping moves a point over the header row or past any edge onto the nearest data cell; y 5 lies
// in row 0 and becomes row 1, y 400 becomes row 7.
GridCoord GridModel::NearestDataCell(Point point) const {
  return {std::clamp(CellIndex(point.x, kColPitch), kFixedCols, kColCount - 1),
          std::clamp(CellIndex(point.y, kRowPitch), kFixedRows, kRowCount - 1)};
}

GridModel::Cells GridModel::Press(Point point, bool shift) {
  GridCoord cell;
  // A press that misses the cells or lands on a header cell changes nothing and starts no drag.
  if (!CellAt(point, cell) || !IsDataCell(cell)) return {};
  dragging_ = true;
  // With Shift only the anchor moves, to the pressed cell, and the current cell stays; without it
  // both move, leaving a one-cell selection.
  return shift ? MoveAnchor(cell) : MoveCurrent(cell, true);
}

GridModel::Cells GridModel::Drag(Point point) {
  if (!dragging_) return {};
  // Past the data cells (over the header, outside the window) the selection follows the
  // nearest one, as far as the pointer has gone.
  const GridCoord cell = NearestDataCell(point);
  // A move that leaves the anchor where it is returns nothing and marks nothing.
  if (cell == anchor_) return {};
  return MoveAnchor(cell);
}

GridModel::Cells GridModel::Release(Point point) {
  // Drag runs first, while dragging_ is still set; clearing the flag before it would make Drag
  // ignore the release position.
  Cells cells = Drag(point);
  dragging_ = false;
  return cells;
}

GridModel::Cells GridModel::Key(GridKey key, bool shift) {
  // A page is the data rows that fit wholly, less one, as a grid pages with its top row kept.
  const int last_full_row = std::min(kRowCount - 1, (client_height_ - kDefaultRowHeight) / kRowPitch);
  const int page = std::max(1, last_full_row - kFixedRows);
  GridCoord target = current_;
  switch (key) {
    case GridKey::kLeft: --target.Col; break;
    case GridKey::kRight: ++target.Col; break;
    case GridKey::kUp: --target.Row; break;
    case GridKey::kDown: ++target.Row; break;
    case GridKey::kHome: target.Col = kFixedCols; break;
    case GridKey::kEnd: target.Col = kColCount - 1; break;
    case GridKey::kPageUp: target.Row -= page; break;
    case GridKey::kPageDown: target.Row += page; break;
  }
  // Every target is clamped into the data cells, so Home with no fixed columns lands on column 0
  // and PageDown past the last row stops on row 7.
  target.Col = std::clamp(target.Col, kFixedCols, kColCount - 1);
  target.Row = std::clamp(target.Row, kFixedRows, kRowCount - 1);
  // No move, as Up on the first data row, marks and returns nothing.
  if (target == current_) return {};
  // Shift keeps the anchor so the selection stretches; without it the anchor follows the current
  // cell.
  return MoveCurrent(target, !shift);
}

GridModel::Cells GridModel::Wheel(int delta) {
  if (!focused_) return {};
  Cells cells;
  wheel_remainder_ += delta;
  // Whole notches are spent one at a time and the rest kept; deltas of 200 then 40 move one row,
  // then a second once the remainder reaches 120.
  while (std::abs(wheel_remainder_) >= kWheelNotch) {
    const bool up = wheel_remainder_ > 0;
    wheel_remainder_ += up ? -kWheelNotch : kWheelNotch;
    GridCoord target = current_;
    if (up && target.Row > kFixedRows) {
      --target.Row;
    } else if (!up && target.Row < kRowCount - 1) {
      ++target.Row;
    } else {
      // A notch at the first data row or the last row is still used up, so turning the other way
      // moves at once.
      continue;
    }
    const Cells moved = MoveCurrent(target, true);
    cells.insert(cells.end(), moved.begin(), moved.end());
  }
  return cells;
}

void GridModel::FocusGained() {
  focused_ = true;
  InvalidateSelection();
}

void GridModel::FocusLost() {
  focused_ = false;
  InvalidateSelection();
}

GridModel::Cells GridModel::MoveAnchor(GridCoord anchor) { return ChangeSelection(anchor, current_); }

GridModel::Cells GridModel::MoveCurrent(GridCoord current, bool move_anchor) {
  const GridCoord old_current = current_;
  Cells cells = ChangeSelection(move_anchor ? current : anchor_, current);
  // The cell moved to is repainted, and so brought into the selected state, even when it
  // was selected already.
  Invalidate(old_current);
  // The old current cell is marked too, so it repaints without the focus flag StateOf gave it.
  Invalidate(current);
  if (IsDataCell(current) && std::find(cells.begin(), cells.end(), current) == cells.end()) cells.push_back(current);
  return cells;
}

GridModel::Cells GridModel::ChangeSelection(GridCoord anchor, GridCoord current) {
  const TGridRect old_selection = Selection();
  anchor_ = anchor;
  current_ = current;
  const TGridRect new_selection = Selection();
  Cells entered;
  // Only cells inside the bounding box of old and new rectangles can change state; going from
  // columns 2..4 to 3..5 on one row marks columns 2 and 5 and returns only column 5.
  for (int32_t col = std::min(old_selection.Left, new_selection.Left);
       col <= std::max(old_selection.Right, new_selection.Right); ++col) {
    for (int32_t row = std::min(old_selection.Top, new_selection.Top);
         row <= std::max(old_selection.Bottom, new_selection.Bottom); ++row) {
      const bool was_in = old_selection.Contains(col, row);
      const bool is_in = new_selection.Contains(col, row);
      if (was_in == is_in) continue;
      Invalidate({col, row});
      // Header cells that enter are marked for repainting but never returned.
      if (is_in && IsDataCell({col, row})) entered.push_back({col, row});
    }
  }
  return entered;
}

// Every cell of the rectangle, header cells included, is marked.
void GridModel::InvalidateSelection() {
  const TGridRect selection = Selection();
  for (int32_t col = selection.Left; col <= selection.Right; ++col)
    for (int32_t row = selection.Top; row <= selection.Bottom; ++row) Invalidate({col, row});
}

TGridDrawState GridModel::StateOf(int32_t col, int32_t row, bool active) const {
  uint8_t items = 0;
  // Flags combine; gdFocused needs both an active window and the current cell.
  if (!IsDataCell({col, row})) items |= gdFixed;
  if (Selection().Contains(col, row)) items |= gdSelected;
  if (active && current_ == GridCoord{col, row}) items |= gdFocused;
  return items;
}

bool GridModel::HasInvalidCells() const { return std::find(invalid_.begin(), invalid_.end(), true) != invalid_.end(); }

// Marks are read and cleared in IndexOf order, so the list comes out column by column.
GridModel::Cells GridModel::TakeInvalidCells() {
  Cells cells;
  for (int32_t col = 0; col < kColCount; ++col) {
    for (int32_t row = 0; row < kRowCount; ++row) {
      if (!invalid_[IndexOf(col, row)]) continue;
      invalid_[IndexOf(col, row)] = false;
      cells.push_back({col, row});
    }
  }
  return cells;
}

void GridModel::PaintLines(Canvas& canvas, const Rect& area) const {
  // Rectangles that are empty or miss the paint area are skipped.
  const auto fill = [&](const Rect& rect, TColor color) {
    if (rect.Width() <= 0 || rect.Height() <= 0 || !Meets(rect, area)) return;
    canvas.SetBrushColor(color);
    canvas.FillRect(rect);
  };
  // Lines within the header rows and columns are the header's; the rest lie between data cells.
  const int fixed_bottom = kFixedRows * kRowPitch;
  const int fixed_right = kFixedCols * kColPitch;
  for (int32_t col = 0; col < kColCount; ++col) {
    const int x = col * kColPitch + kDefaultColWidth;
    if (col < kFixedCols) {
      fill({x, 0, x + kGridLineWidth, kGridHeight}, kFixedLineColor);
    } else {
      fill({x, 0, x + kGridLineWidth, fixed_bottom}, kFixedLineColor);
      fill({x, fixed_bottom, x + kGridLineWidth, kGridHeight}, kLineColor);
    }
  }
  for (int32_t row = 0; row < kRowCount; ++row) {
    const int y = row * kRowPitch + kDefaultRowHeight;
    if (row < kFixedRows) {
      fill({0, y, kGridWidth, y + kGridLineWidth}, kFixedLineColor);
    } else {
      fill({0, y, fixed_right, y + kGridLineWidth}, kFixedLineColor);
      fill({fixed_right, y, kGridWidth, y + kGridLineWidth}, kLineColor);
    }
  }
  // A client area larger than the grid shows the grid's colour past the last cells.
  fill({kGridWidth, 0, client_width_, client_height_}, clWindow);
  // The bottom strip stops at the grid's width so the lower right corner is left to the right
  // strip; both are empty when the client area is the grid's size.
  fill({0, kGridHeight, std::min(client_width_, kGridWidth), client_height_}, clWindow);
}

void GridModel::PaintCells(const Cells& cells, bool active, const DrawCellHandler& draw_cell) const {
  for (const GridCoord& cell : cells)
    draw_cell(cell.Col, cell.Row, CellRect(cell.Col, cell.Row), StateOf(cell.Col, cell.Row, active));
}

}  // namespace tavorin
