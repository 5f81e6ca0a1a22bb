#pragma once
// The string grid's shape, cell coordinates, selection rectangle and draw states: the types
// that its model, its control and the handlers of its events share.

#include <cstdint>

namespace tavorin {

/// A rectangle of cells; all four bounds inclusive: (0, 0, 0, 0) is the single cell (0, 0).
struct TGridRect {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;

  bool Contains(int32_t col, int32_t row) const {
    return col >= Left && col <= Right && row >= Top && row <= Bottom;
  }
  friend bool operator==(const TGridRect&, const TGridRect&) = default;
};

/// One cell: column and row, from 0.
struct GridCoord {
  int32_t Col = 0;
  int32_t Row = 0;
  friend bool operator==(const GridCoord&, const GridCoord&) = default;
};

/// The counts of columns and rows, the fixed ones (headers, at the left and top) among them,
/// and the pixel size of every cell; a new grid has the class library's defaults.
struct GridShape {
  int32_t ColCount = 5;
  int32_t RowCount = 5;
  int32_t FixedCols = 1;
  int32_t FixedRows = 1;
  int32_t DefaultColWidth = 64;
  int32_t DefaultRowHeight = 24;

  /// True for a cell of a fixed column or row.
  constexpr bool IsFixed(GridCoord cell) const { return cell.Col < FixedCols || cell.Row < FixedRows; }
  /// True for a cell of the grid that is not fixed.
  constexpr bool IsDataCell(GridCoord cell) const {
    return !IsFixed(cell) && cell.Col < ColCount && cell.Row < RowCount;
  }
  /// True for a cell inside the grid, fixed or not.
  constexpr bool Contains(GridCoord cell) const {
    return cell.Col >= 0 && cell.Row >= 0 && cell.Col < ColCount && cell.Row < RowCount;
  }
  friend bool operator==(const GridShape&, const GridShape&) = default;
};

/// The states of a cell as OnDrawCell reports it.
enum TGridDrawStateItem : uint8_t { gdSelected = 1, gdFocused = 2, gdFixed = 4 };

class TGridDrawState {
 public:
  constexpr TGridDrawState() = default;
  constexpr TGridDrawState(uint8_t items) : items_(items) {}  // NOLINT: a set of items
  constexpr bool Contains(TGridDrawStateItem item) const { return (items_ & item) != 0; }
  constexpr uint8_t Items() const { return items_; }
  friend constexpr bool operator==(TGridDrawState, TGridDrawState) = default;

 private:
  uint8_t items_ = 0;
};

}  // namespace tavorin
