#pragma once
// A Timer's driver on a hidden message-only window of the thread that creates it, so that
// every tick runs in that thread's message loop. Switching from another thread is sent to
// the window, since only the window's own thread may set its timer.

#include <windows.h>

#include "platform/system/scoped_handle_win32.h"
#include "platform/system/timer.h"

namespace tavorin {

class Win32TimerDriver : public TimerDriver {
 public:
  /// Creates the window on the calling thread; throws SystemError when it cannot be made.
  explicit Win32TimerDriver(Timer& timer);
  /// Destroys the window, and with it the system's timer; call on the creating thread.
  ~Win32TimerDriver() override;
  Win32TimerDriver(const Win32TimerDriver&) = delete;
  Win32TimerDriver& operator=(const Win32TimerDriver&) = delete;

  bool Apply(bool enabled, uint32_t interval) override;

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  /// An exception of the tick goes to HandleCurrentException; the timer goes on.
  void Tick() noexcept;

  Timer& timer_;
  ScopedWindow window_;
};

}  // namespace tavorin
