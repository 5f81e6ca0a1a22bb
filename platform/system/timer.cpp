#include "platform/system/timer.h"

#include <stdexcept>

namespace tavorin {

void Timer::SetEnabled(bool enabled) {
  if (enabled == enabled_.load()) return;
  Apply(enabled);
  enabled_.store(enabled);
}

void Timer::SetInterval(uint32_t milliseconds) {
  if (milliseconds == interval_.load()) return;
  interval_.store(milliseconds);
  if (enabled_.load()) Apply(true);
}

void Timer::SetDriver(TimerDriver* driver) {
  if (TimerDriver* old = driver_.exchange(driver)) old->Apply(false, interval_.load());
  if (driver != nullptr && enabled_.load()) Apply(true);
}

void Timer::Tick() {
  if (enabled_.load() && on_timer_) on_timer_();
}

void Timer::Apply(bool enabled) {
  TimerDriver* driver = driver_.load();
  if (driver != nullptr && !driver->Apply(enabled, interval_.load())) {
    throw std::runtime_error("Not enough timers available");
  }
}

}  // namespace tavorin
