#pragma once
#include "platform/system/clock.h"

namespace tavorin::test {

/// A clock that stands still at `now` until the test moves it.
class FakeClock : public Clock {
 public:
  LocalTime now{2026, 12, 14, 1, 9, 5, 7, 0};  // Monday 14 December 2026, 09:05:07
  LocalTime Now() override { return now; }
};

}  // namespace tavorin::test
