/*
 * Declares the Clock that reads the system's local time.
 */
#pragma once
#include "platform/system/clock.h"

namespace tavorin {

/// GetLocalTime.
class Win32Clock : public Clock {
 public:
  LocalTime Now() override;
};

}  // namespace tavorin
