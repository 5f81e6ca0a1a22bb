/*
 * Keeps the settings in atomics and passes each change to the driver. Switching applies only on a
 * real change, a new interval is reapplied while the timer is on, and a new driver takes over from
 * the old one once that is stopped.
 */
#include "platform/system/timer.h"

#include <stdexcept>

namespace tavorin {

Timer::Timer() : driver_(MakeSystemTimerDriver(*this)) {}

Timer::~Timer() = default;

void Timer::SetEnabled(bool enabled) {
  if (enabled == enabled_.load()) return;
  Apply(enabled);
  // The flag is stored only after Apply returns, so a refused timer keeps the old setting.
  enabled_.store(enabled);
}

void Timer::SetInterval(uint32_t milliseconds) {
  if (milliseconds == interval_.load()) return;
  interval_.store(milliseconds);
  if (enabled_.load()) Apply(true);
}

void Timer::SetDriver(std::unique_ptr<TimerDriver> driver) {
  if (driver_) driver_->Apply(false, interval_.load());
  driver_ = std::move(driver);
  if (driver_ && enabled_.load()) Apply(true);
}

void Timer::Tick() {
  if (enabled_.load() && on_timer_) on_timer_();
}

void Timer::Apply(bool enabled) {
  if (driver_ && !driver_->Apply(enabled, interval_.load())) {
    throw std::runtime_error("Not enough timers available");
  }
}

}  // namespace tavorin
