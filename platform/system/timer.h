#pragma once
// A periodic timer component: its settings and its tick, portable. What makes it tick is
// its driver: the system's timer on Windows (timer_win32.h), the test itself natively.

#include <atomic>
#include <cstdint>
#include <functional>

namespace tavorin {

class TimerDriver {
 public:
  virtual ~TimerDriver() = default;
  /// Starts calling the timer's Tick every `interval` milliseconds, the first an interval
  /// from now, or stops; false when the system refuses a timer.
  virtual bool Apply(bool enabled, uint32_t interval) = 0;
};

class Timer {
 public:
  /// Switches the ticks on or off, from any thread; throws std::runtime_error "Not enough
  /// timers available" when the driver refuses.
  void SetEnabled(bool enabled);
  bool Enabled() const { return enabled_.load(); }
  /// Milliseconds between ticks; applied at once when the timer is on.
  void SetInterval(uint32_t milliseconds);
  uint32_t Interval() const { return interval_.load(); }
  /// The tick; set it before the timer is switched on.
  void SetOnTimer(std::function<void()> on_timer) { on_timer_ = std::move(on_timer); }
  /// Attaches the driver (nullptr detaches it); while none is attached, switching only
  /// changes the setting.
  void SetDriver(TimerDriver* driver);
  /// One tick: runs the event when the timer is on; its exceptions pass to the caller.
  void Tick();

 private:
  void Apply(bool enabled);

  std::atomic<bool> enabled_{false};
  std::atomic<uint32_t> interval_{1000};
  std::atomic<TimerDriver*> driver_{nullptr};
  std::function<void()> on_timer_;
};

}  // namespace tavorin
