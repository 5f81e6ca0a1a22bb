/*
 * Runs a Timer's ticks on a hidden message-only window. The constructor registers the class,
 * creates the window on the calling thread and stores the driver in its user data. Apply sends a
 * private message that the window procedure turns into SetTimer or KillTimer, and each WM_TIMER
 * calls the driver's Tick. The destructor clears the user data first, so the procedure ignores any
 * messages that arrive while the driver is going.
 */
#include "platform/system/timer_win32.h"

#include "platform/system/exception_router.h"
#include "platform/system/system_error_win32.h"

namespace tavorin {
namespace {

constexpr char kWindowClass[] = "TavorinTimerWindow";
constexpr UINT kApplyMessage = WM_APP + 1;  // wparam: on or off, lparam: the interval; result 1 when done
// Each window has one system timer; SetTimer with the same id replaces its interval rather than
// adding a second timer.
constexpr UINT_PTR kTimerId = 1;

void RegisterWindowClass(WNDPROC procedure) {
  WNDCLASSA window_class{};
  window_class.lpfnWndProc = procedure;
  window_class.hInstance = GetModuleHandleA(nullptr);
  window_class.lpszClassName = kWindowClass;
  // A second driver finds the class registered already.
  SetLastError(ERROR_SUCCESS);
  if (RegisterClassA(&window_class) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
    ThrowLastError("RegisterClassA");
  }
}

}  // namespace

Win32TimerDriver::Win32TimerDriver(Timer& timer) : timer_(timer) {
  RegisterWindowClass(&WindowProc);
  // Cleared so that a failure which sets no error is reported as such by ThrowLastError.
  SetLastError(ERROR_SUCCESS);
  window_.Set(CreateWindowExA(0, kWindowClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, GetModuleHandleA(nullptr),
                              nullptr));
  if (!window_) ThrowLastError("CreateWindowExA");
  SetWindowLongPtrA(window_.Get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

Win32TimerDriver::~Win32TimerDriver() { SetWindowLongPtrA(window_.Get(), GWLP_USERDATA, 0); }

std::unique_ptr<TimerDriver> MakeSystemTimerDriver(Timer& timer) { return std::make_unique<Win32TimerDriver>(timer); }

bool Win32TimerDriver::Apply(bool enabled, uint32_t interval) {
  // Sent, not posted: the caller learns whether the system gave a timer.
  return SendMessageA(window_.Get(), kApplyMessage, enabled ? 1 : 0, static_cast<LPARAM>(interval)) == 1;
}

void Win32TimerDriver::Tick() noexcept {
  try {
    timer_.Tick();
  } catch (...) {
    HandleCurrentException();
  }
}

LRESULT CALLBACK Win32TimerDriver::WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  // Null before the constructor stores the pointer and after the destructor clears it; such
  // messages go to DefWindowProcA.
  auto* driver = reinterpret_cast<Win32TimerDriver*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (driver != nullptr) {
    switch (message) {
      case kApplyMessage:
        if (wparam == 0) {
          KillTimer(window, kTimerId);
          return 1;
        }
        return SetTimer(window, kTimerId, static_cast<UINT>(lparam), nullptr) != 0 ? 1 : 0;
      case WM_TIMER:
        if (wparam == kTimerId) driver->Tick();
        return 0;
      default:
        break;
    }
  }
  return DefWindowProcA(window, message, wparam, lparam);
}

}  // namespace tavorin
