#pragma once
// The shape of the editor's schedule grid, for the tests of the grid's units: 48 columns of
// 16 pixels, 8 rows of 18 under one fixed row, no fixed column.

#include "platform/gui/grid_types.h"

namespace tavorin {

inline constexpr GridShape kScheduleShape{48, 8, 0, 1, 16, 18};

}  // namespace tavorin
