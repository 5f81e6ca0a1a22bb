#pragma once
// The string grid's cell texts, one per cell of its shape.

#include <cstdint>
#include <string>
#include <vector>

namespace tavorin {

class GridCells {
 public:
  /// `cols` by `rows` empty texts.
  GridCells(int32_t cols, int32_t rows);

  /// Gives the grid `cols` by `rows` cells; the texts of cells that stay keep their text, new
  /// cells are empty.
  void Resize(int32_t cols, int32_t rows);

  /// The text of a cell; a cell outside the grid raises std::out_of_range.
  const std::string& Cell(int32_t col, int32_t row) const;
  /// Sets the text of a cell; a cell outside the grid raises std::out_of_range.
  void SetCell(int32_t col, int32_t row, const std::string& text);

 private:
  size_t IndexOf(int32_t col, int32_t row) const;

  int32_t cols_;
  int32_t rows_;
  std::vector<std::string> texts_;  // column by column
};

}  // namespace tavorin
