/*
 * Holds one text per cell in a single vector laid out column by column, so cell (col, row) sits at
 * col * rows + row. Every read and write goes through IndexOf, which checks the cell against the
 * current shape and throws std::out_of_range outside it.
 */
#include "platform/gui/grid_cells.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace tavorin {

GridCells::GridCells(int32_t cols, int32_t rows)
    : cols_(cols), rows_(rows), texts_(static_cast<size_t>(cols) * rows) {}

void GridCells::Resize(int32_t cols, int32_t rows) {
  std::vector<std::string> texts(static_cast<size_t>(cols) * rows);
  // Only the overlap of the old and new shapes is copied, each text moved to its index in the new
  // layout; with 3 rows becoming 2, cell (1, 1) moves from index 4 to index 3.
  for (int32_t col = 0; col < std::min(cols, cols_); ++col) {
    for (int32_t row = 0; row < std::min(rows, rows_); ++row)
      texts[static_cast<size_t>(col) * rows + row] = std::move(texts_[IndexOf(col, row)]);
  }
  // The new counts are stored only after the copy, because IndexOf above must still check and
  // index by the old shape.
  cols_ = cols;
  rows_ = rows;
  texts_ = std::move(texts);
}

size_t GridCells::IndexOf(int32_t col, int32_t row) const {
  if (col < 0 || col >= cols_ || row < 0 || row >= rows_) throw std::out_of_range("Grid index out of range");
  return static_cast<size_t>(col) * rows_ + row;
}

const std::string& GridCells::Cell(int32_t col, int32_t row) const { return texts_[IndexOf(col, row)]; }

void GridCells::SetCell(int32_t col, int32_t row, const std::string& text) { texts_[IndexOf(col, row)] = text; }

}  // namespace tavorin
