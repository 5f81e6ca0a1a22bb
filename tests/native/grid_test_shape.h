#pragma once
// The shape of the window library's own grid tests, unlike any form's: 10 columns of 24 pixels
// and 7 rows of 14, of which the first 2 columns and the first row are fixed, so that the data
// cells run from (2, 1) to (9, 6). With the line after each cell a column takes 25 pixels and
// a row 15: the grid is 250 x 105.

#include <ostream>

#include "platform/gui/grid_types.h"
#include "platform/gui/string_grid.h"

namespace tavorin {

inline constexpr GridShape kTestGridShape{.ColCount = 10,
                                          .RowCount = 7,
                                          .FixedCols = 2,
                                          .FixedRows = 1,
                                          .DefaultColWidth = 24,
                                          .DefaultRowHeight = 14};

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
