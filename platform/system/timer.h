#pragma once
// A periodic timer component: its settings and its tick, portable. What makes it tick is
// the driver it owns: the system's timer on Windows (timer_win32.h); natively there is none,
// and the tests call Tick themselves.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

namespace tavorin {

class TimerDriver {
 public:
  virtual ~TimerDriver() = default;
  /// Starts calling the timer's Tick every `interval` milliseconds, the first an interval
  /// from now, or stops; false when the system refuses a timer.
  virtual bool Apply(bool enabled, uint32_t interval) = 0;
};

class Timer;

/// The system's driver for `timer`, made on the calling thread, whose message loop then runs
/// the ticks; null where the build has none. Throws when the system refuses one.
std::unique_ptr<TimerDriver> MakeSystemTimerDriver(Timer& timer);

class Timer {
 public:
  /// Off, 1000 ms, with the system's driver (MakeSystemTimerDriver).
  Timer();
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  /// Switches the ticks on or off, from any thread; throws std::runtime_error "Not enough
  /// timers available" when the driver refuses.
  void SetEnabled(bool enabled);
  bool Enabled() const { return enabled_.load(); }
  /// Milliseconds between ticks; applied at once when the timer is on.
  void SetInterval(uint32_t milliseconds);
  uint32_t Interval() const { return interval_.load(); }
  /// The tick; set it before the timer is switched on.
  void SetOnTimer(std::function<void()> on_timer) { on_timer_ = std::move(on_timer); }
  /// Replaces the driver (nullptr: none), before other threads use the timer; without one,
  /// switching only changes the setting.
  void SetDriver(std::unique_ptr<TimerDriver> driver);
  /// One tick: runs the event when the timer is on; its exceptions pass to the caller.
  void Tick();

 private:
  void Apply(bool enabled);

  std::atomic<bool> enabled_{false};
  std::atomic<uint32_t> interval_{1000};
  std::unique_ptr<TimerDriver> driver_;
  std::function<void()> on_timer_;
};

}  // namespace tavorin
