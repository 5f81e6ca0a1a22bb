/*
 * Checks that GridCells keeps a text for each column and row and throws std::out_of_range for any
 * coordinate outside its size, negative ones included. It also checks that a resize keeps the
 * texts of cells that remain inside.
 */
#include "platform/gui/grid_cells.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/native/grid_test_shape.h"

namespace tavorin {
namespace {

TEST(GridCells, TextsAreKeptAndOutOfRangeCellsAreRefused) {
  GridCells cells(kTestGridShape.ColCount, kTestGridShape.RowCount);
  cells.SetCell(9, 6, "X");
  EXPECT_EQ(cells.Cell(9, 6), "X");
  EXPECT_EQ(cells.Cell(0, 0), "");
  EXPECT_THROW(cells.SetCell(10, 0, "X"), std::out_of_range);
  EXPECT_THROW(cells.Cell(0, 7), std::out_of_range);
  EXPECT_THROW(cells.Cell(-1, 0), std::out_of_range);
  EXPECT_THROW(cells.Cell(0, -1), std::out_of_range);
}

TEST(GridCells, AResizeKeepsTheTextsOfTheCellsThatStay) {
  GridCells cells(5, 5);
  cells.SetCell(1, 2, "kept");
  cells.SetCell(4, 0, "dropped");
  // Three columns and eight rows: (1,2) stays inside and keeps its text, while column 4
  // disappears. Growing back to five columns brings (4,0) back empty rather than restoring
  // "dropped".
  cells.Resize(3, 8);
  EXPECT_EQ(cells.Cell(1, 2), "kept");
  EXPECT_EQ(cells.Cell(2, 7), "");
  EXPECT_THROW(cells.Cell(4, 0), std::out_of_range);
  cells.Resize(5, 5);
  EXPECT_EQ(cells.Cell(4, 0), "");
  EXPECT_EQ(cells.Cell(1, 2), "kept");
}

}  // namespace
}  // namespace tavorin
