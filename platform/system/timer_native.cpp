#include "platform/system/timer.h"

namespace tavorin {

// The native builds have no message loop to tick in: their tests call Tick.
std::unique_ptr<TimerDriver> MakeSystemTimerDriver(Timer&) { return nullptr; }

}  // namespace tavorin
