#include "service/log_gates.h"

#include <gtest/gtest.h>

namespace tavorin {
namespace {

TEST(LogGates, OpenByLevelOverMinusFourToFour) {
  struct Row {
    int32_t level;
    bool nonzero, g2, g3, g4;
  };
  const Row rows[] = {
      {-4, true, true, true, true},   {-3, true, true, true, false}, {-2, true, true, false, false},
      {-1, true, false, false, false}, {0, false, false, false, false}, {1, true, false, false, false},
      {2, true, true, false, false},   {3, true, true, true, false},  {4, true, true, true, true},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(GateOpenAt(row.level, 1), row.nonzero) << row.level;
    EXPECT_EQ(GateOpenAt(row.level, 2), row.g2) << row.level;
    EXPECT_EQ(GateOpenAt(row.level, 3), row.g3) << row.level;
    EXPECT_EQ(GateOpenAt(row.level, 4), row.g4) << row.level;
  }
}

}  // namespace
}  // namespace tavorin
