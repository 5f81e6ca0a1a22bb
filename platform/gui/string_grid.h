#pragma once
// The string grid: a windowed control over its cell texts, its selection rules and its
// geometry. Its window turns mouse, key, wheel and focus messages into the input methods
// below and repaints through the paint pass, which leaves every cell's inside to OnDrawCell.
// The grid reports the cells that each user action brings into the selected state through
// OnSelectCells; a selection set in code and painting report nothing, however often a cell is
// repainted.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/grid_cells.h"
#include "platform/gui/grid_geometry.h"
#include "platform/gui/grid_selection.h"
#include "platform/gui/grid_types.h"
#include "platform/gui/win_control.h"

namespace tavorin {

class StringGrid : public WinControl {
 public:
  /// Paints one cell: its column, row, rectangle in client coordinates without the lines, and
  /// its state.
  using DrawCellEvent =
      std::function<void(Component& Sender, int32_t ACol, int32_t ARow, const Rect& Rect, TGridDrawState State)>;
  /// The data cells that one user action brought into the selected state, each once.
  using SelectCellsEvent = std::function<void(Component& Sender, const std::vector<GridCoord>& cells)>;

  /// A grid of the class library's default shape, the first data cell selected.
  StringGrid();

  // The shape. Each change keeps the texts of the cells that stay and repaints the whole
  // grid; one that leaves no data column or row, or a negative size, raises
  // std::invalid_argument and changes nothing.
  int32_t ColCount() const { return shape_.ColCount; }
  void SetColCount(int32_t value);
  int32_t RowCount() const { return shape_.RowCount; }
  void SetRowCount(int32_t value);
  /// Changing the fixed columns or rows selects the first data cell.
  int32_t FixedCols() const { return shape_.FixedCols; }
  void SetFixedCols(int32_t value);
  int32_t FixedRows() const { return shape_.FixedRows; }
  void SetFixedRows(int32_t value);
  /// The width of every column and the height of every row, in pixels, without the lines.
  int32_t DefaultColWidth() const { return shape_.DefaultColWidth; }
  void SetDefaultColWidth(int32_t value);
  int32_t DefaultRowHeight() const { return shape_.DefaultRowHeight; }
  void SetDefaultRowHeight(int32_t value);

  /// The text of a cell; setting it marks the cell for repainting. Cells outside the grid
  /// raise std::out_of_range.
  const std::string& Cell(int32_t col, int32_t row) const { return cells_.Cell(col, row); }
  void SetCell(int32_t col, int32_t row, const std::string& text);

  /// The selected rectangle; setting it makes its top-left corner the anchor and its
  /// bottom-right corner the current cell and marks the cells whose state changes. It reports
  /// no cell: only the user's input does.
  TGridRect Selection() const { return selection_.Selection(); }
  void SetSelection(const TGridRect& selection);
  /// The cell under the keyboard: the corner of the selection that keys move.
  GridCoord Current() const { return selection_.Current(); }

  /// A cell's rectangle in client coordinates, without its lines.
  Rect CellRect(int32_t col, int32_t row) const { return geometry_.CellRect(col, row); }

  /// The canvas of the paint pass; only valid while OnDrawCell runs (std::logic_error else).
  Canvas& GetCanvas();

  DrawCellEvent OnDrawCell;
  SelectCellsEvent OnSelectCells;

  // Input methods: the window calls them for its messages; native tests call them directly.
  /// A press of the left button at a client point: it takes the focus first. The second press
  /// of a double-click changes nothing more.
  void MouseDown(Point point, bool shift, bool double_click);
  /// The pointer moved with the button held, and the button went up.
  void MouseDrag(Point point);
  void MouseUp(Point point);
  /// The window lost the mouse: a drag ends where it is.
  void MouseCaptureLost();
  /// A key that moves the current cell.
  void KeyDown(GridKey key, bool shift);
  /// The wheel turned by `delta`, 120 a notch, positive away from the user.
  void MouseWheel(int delta);

  /// Paints the lines and the cells of the client area that meet `area`, passing over the
  /// cells for which `wanted`, given a cell's rectangle with its lines, says false.
  void PaintArea(Canvas& canvas, const Rect& area, const std::function<bool(const Rect&)>& wanted);
  /// Paints the cells marked for repainting, as a window's next paint would. A grid without a
  /// window keeps its marks for this: it is how the native tests see which cells a change
  /// repaints, and in which state, when no window turns the marks into an update region.
  void PaintInvalidCells(Canvas& canvas);

 protected:
  void Changed(ControlChange what) override;
  void FocusChanged(bool focused) override;

 private:
#ifdef _WIN32
  std::unique_ptr<WindowPeer> CreatePeer() override;
#endif
  void SetShapeValue(int32_t GridShape::*field, int32_t value);
  void Reshape(const GridShape& shape);
  /// Passes the cells to repaint to the window, or keeps them while there is none.
  void Repaint(const GridSelection::Cells& cells);
  /// Repaints what the user's input changed and reports what it brought in to OnSelectCells.
  void Settle(const GridSelection::Change& change);
  using PaintPass = std::function<void(const GridGeometry::StateOf&, const GridGeometry::DrawCellHandler&)>;
  /// Runs a paint pass of the geometry with the cells' states and OnDrawCell, `canvas` the
  /// handler's while it runs.
  void Paint(Canvas& canvas, const PaintPass& pass);

  GridShape shape_;
  GridCells cells_{shape_.ColCount, shape_.RowCount};
  GridSelection selection_{shape_};
  GridGeometry geometry_{shape_};
  std::vector<bool> unpainted_;  // column by column: the marks of a grid without a window
  Canvas* canvas_ = nullptr;
};

}  // namespace tavorin
