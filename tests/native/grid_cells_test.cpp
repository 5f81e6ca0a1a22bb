#include "platform/gui/grid_cells.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tavorin {
namespace {

TEST(GridCells, TextsAreKeptAndOutOfRangeCellsAreRefused) {
  GridCells cells(48, 8);
  cells.SetCell(47, 7, "X");
  EXPECT_EQ(cells.Cell(47, 7), "X");
  EXPECT_EQ(cells.Cell(0, 0), "");
  EXPECT_THROW(cells.SetCell(48, 0, "X"), std::out_of_range);
  EXPECT_THROW(cells.Cell(0, 8), std::out_of_range);
  EXPECT_THROW(cells.Cell(-1, 0), std::out_of_range);
  EXPECT_THROW(cells.Cell(0, -1), std::out_of_range);
}

TEST(GridCells, AResizeKeepsTheTextsOfTheCellsThatStay) {
  GridCells cells(5, 5);
  cells.SetCell(1, 2, "kept");
  cells.SetCell(4, 0, "dropped");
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
