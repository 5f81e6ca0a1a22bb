// The yardstick of bench/editor-start: a bare Win32 window of the editor's client size,
// centred, shown, and closed by WM_CLOSE like any window. Caption "Bare window".
#include <windows.h>

namespace {

// Only WM_DESTROY is handled here; WM_CLOSE goes to DefWindowProcA, which destroys the window.
// That sends WM_DESTROY, and the quit message it posts ends the loop in WinMain.
LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcA(window, message, wparam, lparam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
  WNDCLASSA window_class = {};
  window_class.lpfnWndProc = WindowProc;
  window_class.hInstance = instance;
  window_class.hCursor = LoadCursor(nullptr, IDC_ARROW);
  window_class.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  window_class.lpszClassName = "BareWindow";
  if (RegisterClassA(&window_class) == 0) return 1;
  // The client area is 928 x 584, the same as the editor floor's kClientWidth and kClientHeight.
  RECT frame = {0, 0, 928, 584};
  // The rectangle grows by the frame and caption of WS_OVERLAPPEDWINDOW, and left and top go
  // negative. So width and height are taken as differences, giving the outer size that leaves that
  // client area.
  AdjustWindowRect(&frame, WS_OVERLAPPEDWINDOW, FALSE);
  int width = frame.right - frame.left, height = frame.bottom - frame.top;
  // Half the leftover screen goes on each side. An outer width of 944 on a 1920-pixel screen gives
  // x = 488.
  HWND window = CreateWindowA("BareWindow", "Bare window", WS_OVERLAPPEDWINDOW,
                              (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                              (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height,
                              nullptr, nullptr, instance, nullptr);
  if (window == nullptr) return 1;
  ShowWindow(window, show);
  UpdateWindow(window);
  MSG message;
  // GetMessageA returns 0 on WM_QUIT and -1 on error, so the > 0 test ends the loop on both.
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return 0;
}
