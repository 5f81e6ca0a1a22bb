#pragma once
#include "platform/system/clock.h"

namespace tavorin {

/// GetLocalTime.
class SystemClock : public Clock {
 public:
  LocalTime Now() override;
};

}  // namespace tavorin
