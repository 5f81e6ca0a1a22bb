#pragma once
// The local wall clock, behind an interface so that the schedule and the log's time stamps
// can be tested at any moment without waiting for it.

#include <cstdint>

namespace tavorin {

/// The fields of a local time as the system gives them; day_of_week 0 = Sunday ... 6 = Saturday.
struct LocalTime {
  int year = 0;
  int month = 0;  // 1 to 12
  int day = 0;    // 1 to 31
  int day_of_week = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  /// The local date and time now.
  virtual LocalTime Now() = 0;
};

}  // namespace tavorin
