#pragma once
// Every service message carries a gate: gate N is open when the level divided by N,
// truncated toward zero, is not 0, so a negative level logs what its absolute value logs.
// Gate 1 is open at every level but 0.

#include <cstdint>

namespace tavorin {

constexpr bool GateOpenAt(int32_t level, int n) { return level / n != 0; }

}  // namespace tavorin
