/*
 * Carries out the grid's shape changes, input and painting on top of its cell store, selection and
 * geometry helpers. Each shape setter goes through Reshape, which checks a whole copy of the shape
 * before touching any helper. Input methods give the selection a cell or key. The selection
 * returns the cells to repaint and the cells newly selected, and Settle repaints them and reports
 * them. Repaint invalidates cell rectangles when a window exists, else it sets marks in unpainted_
 * for PaintInvalidCells. Both paint entry points go through Paint, which lets OnDrawCell reach the
 * canvas only while the pass runs.
 */
#include "platform/gui/string_grid.h"

#include <stdexcept>

namespace tavorin {

// shape_ is declared before unpainted_, so it already holds the default shape here; a new grid
// starts with no marks set.
StringGrid::StringGrid() : unpainted_(static_cast<size_t>(shape_.ColCount) * shape_.RowCount) {
  SetTabStop(true);
  SetColor(clWindow);
}

void StringGrid::SetColCount(int32_t value) { SetShapeValue(&GridShape::ColCount, value); }
void StringGrid::SetRowCount(int32_t value) { SetShapeValue(&GridShape::RowCount, value); }
void StringGrid::SetFixedCols(int32_t value) { SetShapeValue(&GridShape::FixedCols, value); }
void StringGrid::SetFixedRows(int32_t value) { SetShapeValue(&GridShape::FixedRows, value); }
void StringGrid::SetDefaultColWidth(int32_t value) { SetShapeValue(&GridShape::DefaultColWidth, value); }
void StringGrid::SetDefaultRowHeight(int32_t value) { SetShapeValue(&GridShape::DefaultRowHeight, value); }

// A member pointer lets the six setters share one path: SetRowCount(5) copies the shape, sets
// RowCount to 5, and Reshape checks the copy.
void StringGrid::SetShapeValue(int32_t GridShape::*field, int32_t value) {
  GridShape shape = shape_;
  shape.*field = value;
  Reshape(shape);
}

void StringGrid::Reshape(const GridShape& shape) {
  // Everything is checked before anything is assigned; ColCount 1 with FixedCols 1 is rejected
  // because no data column would remain.
  if (shape.FixedCols < 0 || shape.FixedRows < 0 || shape.FixedCols >= shape.ColCount ||
      shape.FixedRows >= shape.RowCount || shape.DefaultColWidth < 0 || shape.DefaultRowHeight < 0)
    throw std::invalid_argument("A grid needs a data column and a data row, and cells of no negative size");
  // A value equal to the current one changes nothing and repaints nothing.
  if (shape == shape_) return;
  shape_ = shape;
  cells_.Resize(shape.ColCount, shape.RowCount);
  selection_.SetShape(shape);
  geometry_.SetShape(shape);
  // The marks are resized to the new cell count and all set, so their indexes follow the new
  // shape.
  unpainted_.assign(static_cast<size_t>(shape.ColCount) * shape.RowCount, true);
  if (HandleAllocated()) Invalidate();
}

void StringGrid::SetCell(int32_t col, int32_t row, const std::string& text) {
  cells_.SetCell(col, row, text);
  // Only the cell whose text changed is repainted.
  Repaint({{col, row}});
}

// Only the cells whose state changed are repainted, and OnSelectCells is not called.
void StringGrid::SetSelection(const TGridRect& selection) { Repaint(selection_.Set(selection)); }

Canvas& StringGrid::GetCanvas() {
  if (canvas_ == nullptr) throw std::logic_error("The grid's canvas is only there while a cell is drawn");
  return *canvas_;
}

void StringGrid::MouseDown(Point point, bool shift, bool double_click) {
  SetFocus();
  // The second press of a double-click still takes the focus but leaves the selection alone.
  if (double_click) return;
  GridCoord cell;
  // A press that meets no cell changes nothing.
  if (geometry_.CellAt(point, cell)) Settle(selection_.Press(cell, shift));
}

void StringGrid::MouseDrag(Point point) { Settle(selection_.Drag(geometry_.CellUnder(point))); }

void StringGrid::MouseUp(Point point) { Settle(selection_.Release(geometry_.CellUnder(point))); }

void StringGrid::MouseCaptureLost() { selection_.CancelDrag(); }

// The page height in rows is passed so that Page Up and Page Down can step by a screenful.
void StringGrid::KeyDown(GridKey key, bool shift) { Settle(selection_.Key(key, shift, geometry_.PageRows())); }

void StringGrid::MouseWheel(int delta) { Settle(selection_.Wheel(delta)); }

// Focus changes repaint the cells whose drawn state depends on focus, and report nothing.
void StringGrid::FocusChanged(bool focused) { Repaint(focused ? selection_.FocusGained() : selection_.FocusLost()); }

void StringGrid::Changed(ControlChange what) {
  if (what == ControlChange::kBounds) {
    // The geometry's size leaves out one border on each side, so twice the border width comes off
    // each dimension.
    geometry_.SetClientSize(Width() - 2 * GridGeometry::kBorderWidth, Height() - 2 * GridGeometry::kBorderWidth);
  }
  WinControl::Changed(what);
}

void StringGrid::Repaint(const GridSelection::Cells& cells) {
  for (const GridCoord& cell : cells) {
    if (HandleAllocated()) {
      InvalidateRect(geometry_.CellRect(cell.Col, cell.Row));
    } else {
      // Marks are stored column by column: cell (2, 1) in a grid of 5 rows sets index 2 × 5 + 1 =
      // 11.
      unpainted_[static_cast<size_t>(cell.Col) * shape_.RowCount + cell.Row] = true;
    }
  }
}

void StringGrid::Settle(const GridSelection::Change& change) {
  Repaint(change.repaint);
  // A report goes out only when the action brought cells in and a handler is set.
  if (!change.entered.empty() && OnSelectCells) OnSelectCells(*this, change.entered);
}

void StringGrid::PaintArea(Canvas& canvas, const Rect& area, const std::function<bool(const Rect&)>& wanted) {
  Paint(canvas, [&](const GridGeometry::StateOf& state_of, const GridGeometry::DrawCellHandler& draw_cell) {
    geometry_.PaintArea(canvas, area, wanted, state_of, draw_cell);
  });
}

void StringGrid::PaintInvalidCells(Canvas& canvas) {
  GridSelection::Cells cells;
  for (int32_t col = 0; col < shape_.ColCount; ++col) {
    for (int32_t row = 0; row < shape_.RowCount; ++row) {
      const size_t index = static_cast<size_t>(col) * shape_.RowCount + row;
      // Each mark is cleared as it is collected, so a second call paints nothing until cells are
      // marked again.
      if (!unpainted_[index]) continue;
      unpainted_[index] = false;
      cells.push_back({col, row});
    }
  }
  Paint(canvas, [&](const GridGeometry::StateOf& state_of, const GridGeometry::DrawCellHandler& draw_cell) {
    geometry_.PaintCells(cells, state_of, draw_cell);
  });
}

void StringGrid::Paint(Canvas& canvas, const PaintPass& pass) {
  // The canvas is there for the handler only, however the pass ends.
  canvas_ = &canvas;
  // The destructor clears canvas_ even when the pass throws, so GetCanvas raises again after every
  // pass.
  struct ForgetCanvas {
    Canvas*& canvas;
    ~ForgetCanvas() { canvas = nullptr; }
  } forget{canvas_};
  // Whether the grid is active is read once, so every cell in one pass is drawn with the same
  // value.
  const bool active = IsActiveControl();
  pass([&](int32_t col, int32_t row) { return selection_.StateOf(col, row, active); },
       [&](int32_t col, int32_t row, const Rect& rect, TGridDrawState state) {
         // With no OnDrawCell handler, the cells' insides are left undrawn.
         if (OnDrawCell) OnDrawCell(*this, col, row, rect, state);
       });
}

}  // namespace tavorin
