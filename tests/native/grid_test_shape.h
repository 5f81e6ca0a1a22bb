#pragma once
// The shape of the editor's schedule grid, for the tests of the grid: 48 columns of 16 pixels,
// 8 rows of 18 under one fixed row, no fixed column.

#include <ostream>

#include "platform/gui/grid_types.h"
#include "platform/gui/string_grid.h"

namespace tavorin {

inline constexpr GridShape kScheduleShape{48, 8, 0, 1, 16, 18};

/// The six shape properties of a grid.
inline GridShape ShapeOf(const StringGrid& grid) {
  return {grid.ColCount(),  grid.RowCount(),        grid.FixedCols(),
          grid.FixedRows(), grid.DefaultColWidth(), grid.DefaultRowHeight()};
}

inline std::ostream& operator<<(std::ostream& out, const GridShape& shape) {
  return out << shape.ColCount << " x " << shape.RowCount << ", fixed " << shape.FixedCols << " x " << shape.FixedRows
             << ", cells " << shape.DefaultColWidth << " x " << shape.DefaultRowHeight;
}

}  // namespace tavorin
