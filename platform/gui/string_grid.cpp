#include "platform/gui/string_grid.h"

#include <stdexcept>

namespace tavorin {

StringGrid::StringGrid() {
  SetTabStop(true);
  SetColor(clWindow);
}

void StringGrid::SetCell(int32_t col, int32_t row, const std::string& text) {
  model_.SetCell(col, row, text);
  Settle({});
}

void StringGrid::SetSelection(const TGridRect& selection) { Settle(model_.SetSelection(selection)); }

Canvas& StringGrid::GetCanvas() {
  if (canvas_ == nullptr) throw std::logic_error("The grid's canvas is only there while a cell is drawn");
  return *canvas_;
}

void StringGrid::MouseDown(Point point, bool shift, bool double_click) {
  SetFocus();
  if (double_click) return;
  Settle(model_.Press(point, shift));
}

void StringGrid::MouseDrag(Point point) { Settle(model_.Drag(point)); }

void StringGrid::MouseUp(Point point) { Settle(model_.Release(point)); }

void StringGrid::MouseCaptureLost() { model_.CancelDrag(); }

void StringGrid::KeyDown(GridKey key, bool shift) { Settle(model_.Key(key, shift)); }

void StringGrid::MouseWheel(int delta) { Settle(model_.Wheel(delta)); }

void StringGrid::FocusChanged(bool focused) {
  if (focused) {
    model_.FocusGained();
  } else {
    model_.FocusLost();
  }
  Settle({});
}

void StringGrid::Changed(ControlChange what) {
  if (what == ControlChange::kBounds) {
    model_.SetClientSize(Width() - 2 * GridModel::kBorderWidth, Height() - 2 * GridModel::kBorderWidth);
  }
  WinControl::Changed(what);
}

void StringGrid::Settle(const GridModel::Cells& brought_in) {
  // With a window the marks become its update region; without one they wait for
  // PaintInvalidCells.
  if (HandleAllocated()) {
    for (const GridCoord& cell : model_.TakeInvalidCells()) InvalidateRect(model_.CellRect(cell.Col, cell.Row));
  }
  if (!brought_in.empty() && OnSelectCells) OnSelectCells(*this, brought_in);
}

void StringGrid::PaintArea(Canvas& canvas, const Rect& area, const std::function<bool(const Rect&)>& wanted) {
  model_.PaintLines(canvas, area);
  GridModel::Cells cells;
  for (const GridCoord& cell : model_.CellsIn(area)) {
    Rect with_lines = model_.CellRect(cell.Col, cell.Row);
    with_lines.right += GridModel::kGridLineWidth;
    with_lines.bottom += GridModel::kGridLineWidth;
    if (wanted(with_lines)) cells.push_back(cell);
  }
  PaintCells(canvas, cells);
}

void StringGrid::PaintInvalidCells(Canvas& canvas) { PaintCells(canvas, model_.TakeInvalidCells()); }

void StringGrid::PaintCells(Canvas& canvas, const GridModel::Cells& cells) {
  // The canvas is there for the handler only, however the pass ends.
  canvas_ = &canvas;
  struct ForgetCanvas {
    Canvas*& canvas;
    ~ForgetCanvas() { canvas = nullptr; }
  } forget{canvas_};
  model_.PaintCells(cells, IsActiveControl(), [&](int32_t col, int32_t row, const Rect& rect, TGridDrawState state) {
    if (OnDrawCell) OnDrawCell(*this, col, row, rect, state);
  });
}

}  // namespace tavorin
