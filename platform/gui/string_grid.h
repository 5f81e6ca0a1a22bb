#pragma once
// The string grid: a windowed control over GridModel. Its window turns mouse, key, wheel and
// focus messages into the input methods below and repaints through the paint pass, which
// leaves every cell's inside to OnDrawCell. The grid reports the cells that each user action
// or change of Selection brings into the selected state through OnSelectCells; painting
// reports nothing, however often a cell is repainted.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/grid_model.h"
#include "platform/gui/grid_types.h"
#include "platform/gui/win_control.h"

namespace tavorin {

class StringGrid : public WinControl {
 public:
  /// Paints one cell: its column, row, rectangle in client coordinates without the lines, and
  /// its state.
  using DrawCellEvent =
      std::function<void(Component& Sender, int32_t ACol, int32_t ARow, const Rect& Rect, TGridDrawState State)>;
  /// The data cells that one change brought into the selected state, each once.
  using SelectCellsEvent = std::function<void(Component& Sender, const std::vector<GridCoord>& cells)>;

  StringGrid();

  /// The text of a cell; setting it marks the cell for repainting. Cells outside the grid
  /// raise std::out_of_range.
  const std::string& Cell(int32_t col, int32_t row) const { return model_.Cell(col, row); }
  void SetCell(int32_t col, int32_t row, const std::string& text);

  /// The selected rectangle; setting it makes its top-left corner the anchor and its
  /// bottom-right corner the current cell, and reports the data cells that entered it.
  TGridRect Selection() const { return model_.Selection(); }
  void SetSelection(const TGridRect& selection);
  /// The cell under the keyboard: the corner of the selection that keys move.
  GridCoord Current() const { return model_.Current(); }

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
  /// Paints the cells marked for repainting, as a window's next paint would: for a grid
  /// without a window.
  void PaintInvalidCells(Canvas& canvas);

  const GridModel& Model() const { return model_; }

 protected:
  void Changed(ControlChange what) override;
  void FocusChanged(bool focused) override;

 private:
#ifdef _WIN32
  std::unique_ptr<WindowPeer> CreatePeer() override;
#endif
  /// Passes the cells marked in the model to the window and the reported ones to OnSelectCells.
  void Settle(const GridModel::Cells& brought_in);
  void PaintCells(Canvas& canvas, const GridModel::Cells& cells);

  GridModel model_;
  Canvas* canvas_ = nullptr;
};

}  // namespace tavorin
